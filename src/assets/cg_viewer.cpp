#include "assets/cg_viewer.h"

#include "shell/game.h"

namespace ostaveen {

const CgRecord* CgRecordOf(int cgNo) {
  if (cgNo < 1 || cgNo > int(kCGTable.size())) return nullptr;
  return &kCGTable[std::size_t(cgNo - 1)];
}

// TODO(issue 5): the viewer.
void CgViewer::LoadCG(int, int) {}
void CgViewer::EnterCGViewer() {}
void CgViewer::CG_TimerTimer() {}
void CgViewer::EndCGViewer() {}

}  // namespace ostaveen
