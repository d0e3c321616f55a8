// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frontends/qt/backlog_overlay.h"

#include <algorithm>
#include <exception>

#include "assets/archive_layout.h"
#include "assets/blend.h"
#include "frontends/qt/support/text_painter.h"
#include "layout/story.h"
#include "platform/sjis.h"
#include "scenario/story_player.h"
#include "shell/game.h"

namespace ostaveen {

namespace {

// The panel in picture pixels; entries stand on its bottom edge, newest first, upwards.
constexpr Rect kPanel{16, 16, 624, 464};
constexpr int kInset = 8;
constexpr int kGap = 10;
constexpr int kFaceSide = layout::story::kFaceSize / 2;  // the speech box's face at half size
constexpr int kTextLeft = kPanel.Left + kInset + kFaceSide + 12;
constexpr int kLineHeight = layout::story::kTextRowHeight;
constexpr int kPictureDarkness = 70;  // the game's picture around the panel, times 70 / 255
// The panel itself is plain: the page still on the picture would show through its text.
constexpr Color kPanelColour = RGB(12, 12, 20);
constexpr Rect kScrollTrack{kPanel.Right - 6, kPanel.Top + kInset, kPanel.Right - 3,
                            kPanel.Bottom - kInset};

FontState BacklogFont() {
  FontState f;
  f.NameSjis = sjis::FromUtf8("ＭＳ ゴシック");
  f.SizePt = 12;
  f.TextColor = RGB(255, 255, 255);
  return f;
}

// Half size by the mean of every 2 x 2 block; masks stay 8-bit opacities.
Bitmap HalfSize(const Bitmap& from, bool opacity) {
  Bitmap out(from.Width() / 2, from.Height() / 2,
             opacity ? PixelFormat::Indexed8 : PixelFormat::Bgrx32);
  for (int y = 0; y < out.Height(); ++y) {
    for (int x = 0; x < out.Width(); ++x) {
      if (opacity) {
        int sum = 0;
        for (int dy = 0; dy < 2; ++dy)
          for (int dx = 0; dx < 2; ++dx) sum += from.IndexAt(2 * x + dx, 2 * y + dy);
        out.Row(y)[x] = std::uint8_t(sum / 4);
        continue;
      }
      int r = 0, g = 0, b = 0;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          const Color c = from.PixelAt(2 * x + dx, 2 * y + dy);
          r += RedOf(c);
          g += GreenOf(c);
          b += BlueOf(c);
        }
      }
      out.SetPixel(x, y, RGB(r / 4, g / 4, b / 4));
    }
  }
  return out;
}

}  // namespace

bool BacklogOverlay::Open() {
  const auto& pages = g_.story.Backlog.Pages();
  if (pages.empty()) return false;
  under_ = g_.form.ImageBa.Picture;
  if (under_.Width() != 640 || under_.Height() != 480) under_ = Bitmap(640, 480);
  under_.ConvertTo32();
  ShadePixels(under_, Rect{0, 0, 640, 480}, kPictureDarkness);
  for (int y = kPanel.Top; y < kPanel.Bottom; ++y)
    for (int x = kPanel.Left; x < kPanel.Right; ++x) under_.SetPixel(x, y, kPanelColour);
  last_ = int(pages.size()) - 1;
  open_ = true;
  Compose();
  return true;
}

void BacklogOverlay::Older() {
  if (!open_ || first_ <= 0) return;
  --last_;
  Compose();
}

void BacklogOverlay::Newer() {
  if (!open_) return;
  if (last_ >= int(g_.story.Backlog.Pages().size()) - 1) {
    Close();
    return;
  }
  ++last_;
  Compose();
}

int BacklogOverlay::EntryHeight(int page) const {
  const BacklogPage& p = g_.story.Backlog.Pages()[std::size_t(page)];
  const int text = kLineHeight * int(p.LinesSjis.size());
  return std::max(text, p.Face > 0 ? kFaceSide : 0);
}

void BacklogOverlay::Compose() {
  const auto& pages = g_.story.Backlog.Pages();
  last_ = std::clamp(last_, 0, int(pages.size()) - 1);
  picture_ = under_;
  const FontState font = BacklogFont();
  int bottom = kPanel.Bottom - kInset;
  first_ = last_;
  for (int i = last_; i >= 0; --i) {
    const int top = bottom - EntryHeight(i);
    if (top < kPanel.Top + kInset && i != last_) break;  // only whole entries, but always one
    const BacklogPage& p = pages[std::size_t(i)];
    if (p.Face > 0) DrawFace(p.Face, kPanel.Left + kInset, top);
    for (std::size_t r = 0; r < p.LinesSjis.size(); ++r)
      qt::DrawText(picture_, kTextLeft, top + kLineHeight * int(r), p.LinesSjis[r], font);
    first_ = i;
    bottom = top - kGap;
  }
  // Where the pages shown lie in the whole scene.
  const int total = int(pages.size());
  const int track = kScrollTrack.Height();
  const int thumbTop = kScrollTrack.Top + track * first_ / total;
  const int thumbBottom = kScrollTrack.Top + track * (last_ + 1) / total;
  for (int y = kScrollTrack.Top; y < kScrollTrack.Bottom; ++y)
    for (int x = kScrollTrack.Left; x < kScrollTrack.Right; ++x)
      picture_.SetPixel(x, y,
                        y >= thumbTop && y < thumbBottom ? RGB(200, 200, 200) : RGB(60, 60, 60));
}

// The speaker's face through its character's mask, at half size. A face the archive cannot give
// is left out: the backlog must never stop the game over a picture.
void BacklogOverlay::DrawFace(int face, int x, int y) {
  const int character = FaceCharacter(face);
  if (character == 0) return;
  try {
    Bitmap image = HalfSize(g_.res.ArchiveImage(slot::kFaceBase + face), false);
    const Bitmap& maskFull = g_.res.ArchiveImage(slot::kFaceMaskBase + character);
    if (maskFull.Format() != PixelFormat::Indexed8 || maskFull.Width() < 2 * image.Width() ||
        maskFull.Height() < 2 * image.Height())
      return;
    BlendMasked(picture_, Point{x, y}, image, HalfSize(maskFull, true));
  } catch (const std::exception&) {
    // no face
  }
}

}  // namespace ostaveen
