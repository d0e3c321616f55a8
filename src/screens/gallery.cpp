#include "screens/gallery.h"

#include "shell/game.h"

namespace ostaveen {

// TODO(issue 6): this screen.
void Gallery::GalleryScreen(int) {}
void Gallery::GalleryPart(int, int, int) {}

}  // namespace ostaveen
