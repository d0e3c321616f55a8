// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "demo/demo_data.h"

#include <fstream>

#include "assets/archive_layout.h"
#include "demo/demo_internal.h"
#include "platform/errors.h"
#include "platform/sjis.h"

namespace ostaveen::demo {
namespace {

// Builds the demo archive in memory and writes it to disk with the sound effects; icons are
// written separately. Each slot's picture is drawn, checked against its expected size, encoded as
// BMP and copied to its fixed offset, and the script follows the picture area. Errors are thrown,
// so a failed run can leave earlier files behind.
QImage DrawSlot(int slot) {
  if (slot == 9 || slot >= 24) return DrawStoryPicture(slot);
  return DrawInterfacePicture(slot);
}

std::vector<std::uint8_t> EncodeSlot(int slot) {
  const SlotPicture& want = SlotPictureOf(slot);
  const QImage picture = DrawSlot(slot);
  if (picture.width() != want.width || picture.height() != want.height)
    throw GameError("demo picture of slot " + std::to_string(slot) + " has the wrong size");
  std::vector<std::uint8_t> bmp = want.mask ? EncodeBmp8Grey(picture) : EncodeBmp24(picture);
  // The copy into the archive checks no bounds, so a BMP longer than its slot must be refused here
  // before it overwrites its neighbour.
  if (bmp.size() > ImageSlotSpan(slot))
    throw GameError("demo picture of slot " + std::to_string(slot) + " overruns its slot");
  return bmp;
}

void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // Closing flushes the buffer, so the test below also catches a late write error, as well as a
  // failed open.
  out.close();
  if (!out) throw FileError("cannot write " + file.string());
}

}  // namespace

std::vector<std::uint8_t> BuildDemoArchive() {
  PaintSession session;
  // Sized to end exactly where the script must start; bytes not covered by a picture stay zero.
  std::vector<std::uint8_t> archive(kScriptOffset, 0);
  for (int slot = 0; slot < kImageSlotCount; ++slot) {
    const std::vector<std::uint8_t> bmp = EncodeSlot(slot);
    std::copy(bmp.begin(), bmp.end(), archive.begin() + kImageOffsets[std::size_t(slot)]);
  }
  const std::string script = sjis::FromUtf8(DemoScriptUtf8());
  archive.insert(archive.end(), script.begin(), script.end());
  return archive;
}

void WriteDemoData(const std::filesystem::path& dir) {
  std::error_code ec;
  std::filesystem::create_directories(dir / "data" / "wav", ec);
  if (ec) throw FileError("cannot create " + (dir / "data" / "wav").string());
  WriteFile(dir / "data" / "pela_t.red", BuildDemoArchive());
  const char* names[] = {"01.wav", "zr_6.wav", "03.wav", "04.wav"};
  // Effects count from one, so effect 2 goes to zr_6.wav.
  for (int effect = 1; effect <= 4; ++effect)
    WriteFile(dir / "data" / "wav" / names[effect - 1], DemoWav(effect));
}

void WriteIcons(const std::filesystem::path& dir, const std::string& name) {
  PaintSession session;
  for (int size : kIconSizes) {
    const std::string edge = std::to_string(size);
    const std::filesystem::path folder = dir / (edge + "x" + edge) / "apps";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = folder / (name + ".png");
    // Testing `ec` first skips drawing when the folder could not be created.
    if (ec || !DrawIcon(size).save(QString::fromStdString(file.string()), "PNG"))
      throw FileError("cannot write " + file.string());
  }
}

}  // namespace ostaveen::demo
