// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario/story_player.h"

#include <cstdint>

#include "assets/archive_layout.h"
#include "assets/drawing.h"
#include "layout/story.h"
#include "platform/errors.h"
#include "platform/sjis.h"
#include "platform/timer.h"
#include "scenario/character_animation.h"
#include "scenario/script_store.h"
#include "scenario/script_text.h"
#include "screens/briefing.h"
#include "screens/cg_viewer.h"
#include "screens/gallery.h"
#include "screens/stage_model.h"
#include "shell/screen_machine.h"

namespace ostaveen {

namespace {
using namespace layout::story;

const SpeechBox& BoxAt(int k) {
  return kSpeechBoxes[std::size_t(k - 1)];
}
Rect FaceRect(const SpeechBox& b) {
  return RectWH(b.Face.X, b.Face.Y, kFaceSize, kFaceSize);
}
}  // namespace

int FaceCharacter(int face) {
  if (face >= 1 && face <= 5) return 1;
  if (face >= 6 && face <= 10) return 2;
  return 0;
}

int FirstFaceOf(int character) {
  return character == 1 ? 1 : 6;
}

int StoryPlayer::CommandAtCursor() const {
  return script_.LineCommand(ScriptPos);
}

void StoryPlayer::EnterStory() {
  if (cg_.GalleryView) return;  // the way back from the gallery's CG view
  // A scene under way (back from the CG viewer, or after a background change): the wipe only
  // reveals the back buffer.
  if (ScriptPos > 0) return;
  ClearSpeakers();
  lastPageFirst_ = 0;
  lastPageRows_ = 0;
  Backlog.Clear();
  ScriptPos = script_.SceneStartLine(stages_.GroupNo, stages_.StageInGroup);
  // The opening line is consumed whatever it is; a text line there is never shown.
  RunStoryCommand(StoryCommand(CommandAtCursor()), true);
}

int StoryPlayer::EnterPicture() const {
  if (cg_.GalleryView || ScriptPos > 0) return kNoPicture;
  return PictureOfCommand(script_.SceneStartLine(stages_.GroupNo, stages_.StageInGroup));
}

int StoryPlayer::NextPicture() const {
  if (cg_.GalleryView) return galleryItem_.NextPicture();  // the activation shows the item again
  const int scene = stages_.StageInGroup;
  if (ScriptPos == 0 && scene > 0)
    return PictureOfCommand(script_.SceneStartLine(stages_.GroupNo, scene));
  // A switch of the animation's tracks goes on with the next page in the same click: a few in a
  // row are looked past.
  int line = ScriptPos;
  for (int i = 0; i < kSwitchesLookedPast && SwitchGoesOn(line); ++i) ++line;
  return PictureOfCommand(line);
}

// As the animation's switch reads its line: a track turned on or off, and the story goes on.
bool StoryPlayer::SwitchGoesOn(int line) const {
  if (line <= 0 || line >= script_.LineCount() ||
      StoryCommand(script_.LineCommand(line)) != StoryCommand::AnimSwitch)
    return false;
  const int n = AnimSwitchNumber(script_, script_.Line(line));
  return n >= 2 && n <= 9;
}

// As RunStoryCommand reads the command's argument.
int StoryPlayer::PictureOfCommand(int line) const {
  if (line <= 0 || line >= script_.LineCount()) return kNoPicture;
  const std::string_view argument = scenario::ValueOf(script_.Line(line));
  switch (StoryCommand(script_.LineCommand(line))) {
    case StoryCommand::Background: {
      const std::int64_t n = script_.ScriptValue(argument);
      const std::int64_t slot = slot::StoryBackground(n);
      return slot >= 0 && slot < kImageSlotCount ? int(slot) : kNoPicture;
    }
    case StoryCommand::Cg: {
      const CgRecord* r = CgRecordOf(ScriptStore::FindCG(argument));
      return r != nullptr ? slot::kPictureBase + r->Picture : kNoPicture;
    }
    default:
      return kNoPicture;
  }
}

void StoryPlayer::Activate() {
  if (anim_.AnimEnabled == 1) anim_.CharacterAnimation(AnimationMode::Start);
  if (cg_.GalleryView) {
    galleryItem_.ShowItemAgain();
    return;
  }
  AdvanceStory();
  TextPrompt(PromptMode::StartNarration);
}

void StoryPlayer::Release() {
  if (!cg_.GalleryView) AdvanceStory();
}

// False when there is no scene to play: the missing label is shown as a notice instead.
bool StoryPlayer::StartSceneIfNeeded() {
  const int scene = stages_.StageInGroup;
  if (ScriptPos == 0 && scene > 0) {
    Backlog.Clear();
    ScriptPos = script_.SceneStartLine(stages_.GroupNo, scene);
  }
  if (ScriptPos != 0) return true;
  ShowNotice(0, ScriptStore::SceneLabel(stages_.GroupNo, scene));
  return false;
}

void StoryPlayer::AdvanceStory() {
  if (!StartSceneIfNeeded()) return;
  if (const int code = CommandAtCursor(); code != 0) {
    RunStoryCommand(StoryCommand(code), false);
    return;
  }
  ClearTextWindow();
  draw_.SetFont(FontPreset::White);
  const int rows = DrawPage(ScriptPos, kNarrationText, 0);
  TextPrompt(PromptMode::StartNarration);
  EndPage(rows);
}

// The page loop. The first line is drawn whatever it is; a page stops before a name/value line
// (whatever its Name's number), before "＜", or after three lines. Reading past the last line of
// the script throws, leaving the cursor where it was, so the next click tries the page again;
// only a page shown whole goes into the backlog, with the face shown beside it.
int StoryPlayer::DrawPage(int first, Point origin, int face) {
  BacklogPage page{face, {}};
  int r = 0;
  for (;;) {
    const std::string& line = script_.Line(first + r);
    draw_.TextOut(DrawTarget::Screen, origin.X, origin.Y + kTextRowHeight * r, line);
    page.LinesSjis.push_back(line);
    ++r;
    const std::string& next = script_.Line(first + r);
    if (scenario::IsNameValueLine(next) || scenario::IsPageBreak(next) || r == kPageRows) break;
  }
  lastPageFirst_ = first;
  lastPageRows_ = r;
  Backlog.Add(std::move(page));
  return r;
}

// A "＜" is consumed only when it closes a page.
void StoryPlayer::EndPage(int rows) {
  ScriptPos += rows;
  if (scenario::IsPageBreak(script_.Line(ScriptPos))) ScriptPos += 1;
}

void StoryPlayer::RunStoryCommand(StoryCommand code, bool entering) {
  if (cg_.GalleryView) return;
  // Commands in a row run within one another (a speaker command shows its page, which may be
  // the next command): a script of endless commands must not exhaust the stack. The commands
  // run so far stay done, so every click gets further.
  if (commandDepth_ >= kMaxCommandsInARow)
    throw GameError("More than " + std::to_string(kMaxCommandsInARow) +
                    " script commands in a row");
  ++commandDepth_;
  struct Leave {
    int& depth;
    ~Leave() { --depth; }
  } leave{commandDepth_};
  ScriptPos += 1;
  const std::string argument(scenario::ValueOf(script_.Line(ScriptPos - 1)));
  switch (code) {
    case StoryCommand::Background: {
      // A number with no picture in the image table is a script error: reported, the command
      // is consumed and the next click goes on with the old picture.
      const std::int64_t n = script_.ScriptValue(argument);
      const std::int64_t slot = slot::StoryBackground(n);
      if (slot < 0 || slot >= kImageSlotCount)
        throw GameError("The script asks for background " + std::to_string(n) +
                        ", which has no picture");
      draw_.StretchImage(int(slot), DrawTarget::Back);
      break;
    }
    case StoryCommand::Cg:
      stages_.SetCgNo(ScriptStore::FindCG(argument));
      if (stages_.CgNo == 0) {
        draw_.StretchImage(slot::kPlainPicture, DrawTarget::Back);
      } else {
        // Unlocked for the gallery.
        if (stages_.StageNo >= 0) stages_.RecordProgress(ProgressMode::CgShown);
        screen_.SwitchWithoutWipe(ScreenId::CgViewer);
        // The opening line runs during the first tick of the wipe into screen 6, so the viewer
        // is entered at once and that wipe reveals the CG.
        if (entering) cg_.EnterCGViewer();
      }
      break;
    case StoryCommand::EndOfTrial:
      ClearScene();
      ClearSpeakers();
      stages_.RecordProgress(ProgressMode::TrialEnded);
      screen_.ChangeScreen(ScreenId::DemoEnd);
      return;
    case StoryCommand::AnimSwitch:
      anim_.CharacterAnimation(AnimationMode::Switch);
      return;
    case StoryCommand::Speaker: {
      const int face = script_.ScriptValue(argument);
      const int character = FaceCharacter(face);
      if (character == 0)
        ShowPageWithoutSpeaker();
      else
        ShowSpeaker(face, character);
      entering = true;  // a speaker command never ends in a wipe
      break;
    }
    case StoryCommand::EndOfScene:
      briefing_->NextStage();
      return;
    default:
      break;  // no command of its own: the story screen is entered again
  }
  if (!entering) {
    ClearSpeakers();
    screen_.SetTransition(TransitionMode::Start);
  }
}

// A face number with no character (0, or above 10) or a speaker with no free box: the script
// is wrong. No face is drawn and the speakers stay as they were, but the page the command
// introduces is still shown, in the narration window, so the scene neither stalls nor loses
// its words.
void StoryPlayer::ShowPageWithoutSpeaker() {
  AdvanceStory();
}

int StoryPlayer::BoxFor(int character) const {
  if (character == 1) return 1;
  const auto& faces = WindowFaces;
  for (int k = 2; k <= 4; ++k)
    if (faces[k] == 0 || FaceCharacter(faces[k]) == character) return k;
  return 0;
}

void StoryPlayer::ShowSpeaker(int face, int character) {
  if (character == 0) {
    CurrentFace = 0;
    WindowFaces.Fill(0);
    return;
  }
  const int k = BoxFor(character);
  if (k == 0 || FaceCharacter(face) != character) {
    ShowPageWithoutSpeaker();
    return;
  }
  Drawing& d = draw_;
  // The narration window may be showing: take it and its text away.
  if (CurrentFace == 0) d.RestoreFromBack(kNarrationWindow);
  const SpeechBox& box = BoxAt(k);
  d.ShadeRect(ShadeMode::BackToScreen, box.Box);  // also erases the box's old text and face
  d.DrawMasked(box.Face.X, box.Face.Y, slot::kFaceBase + face, slot::kFaceMaskBase + character,
               d.Screen());
  if (CurrentFace > 0 && FaceCharacter(CurrentFace) != character)
    DimSpeaker(FaceCharacter(CurrentFace));
  CurrentFace = face;
  WindowFaces[k] = face;
  ShowSpeechPage(k);
}

// The other character spoke last: its box keeps its text, its face goes back to the character's
// first face and is dimmed. The back buffer under the box is darkened in place, and that adds
// up: every later shading of the box from the back buffer comes out darker.
void StoryPlayer::DimSpeaker(int character) {
  int j = 0;
  for (int b = 1; b <= 4 && j == 0; ++b)
    if (WindowFaces[b] == CurrentFace) j = b;
  if (j == 0) return;  // the last speaker's box is gone: nothing to dim
  Drawing& d = draw_;
  const SpeechBox& box = BoxAt(j);
  d.ShadeRect(ShadeMode::BackInPlace, box.Box);
  d.DrawMasked(box.Face.X, box.Face.Y, slot::kFaceBase + FirstFaceOf(character),
               slot::kFaceMaskBase + character, d.Screen());
  d.ShadeRect(ShadeMode::ScreenInPlace, FaceRect(box));
}

// The box is not cleared here: ShowSpeaker has just drawn it. A command right after a speaker
// command runs at once.
void StoryPlayer::ShowSpeechPage(int box) {
  if (box < 1 || box > 4) return;
  if (!StartSceneIfNeeded()) return;
  if (const int code = CommandAtCursor(); code != 0) {
    RunStoryCommand(StoryCommand(code), false);
    return;
  }
  draw_.SetFont(FontPreset::White);
  const int rows = DrawPage(ScriptPos, BoxAt(box).Text, CurrentFace);
  TextPrompt(PromptMode::StartSpeech);
  EndPage(rows);
}

// The window drawn darkened from the back buffer, which also wipes its old text.
void StoryPlayer::ClearTextWindow() {
  draw_.ShadeRect(ShadeMode::BackToScreen, kNarrationWindow);
}

void StoryPlayer::ShowNotice(int row, std::string_view textSjis) {
  draw_.ShadeRect(ShadeMode::BackToScreen, NoticeBox(row));
  draw_.SetFont(FontPreset::White);
  draw_.TextOut(DrawTarget::Screen, NoticeText(row).X, NoticeText(row).Y, textSjis);
}

// After an animation frame drew over the narration window: the page shown last, again in the
// narration window, in the rows it had.
void StoryPlayer::RedrawTextPage() {
  ClearTextWindow();
  draw_.SetFont(FontPreset::White);
  for (int r = 0; r < lastPageRows_; ++r)
    draw_.TextOut(DrawTarget::Screen, kNarrationText.X, kNarrationText.Y + kTextRowHeight * r,
                  script_.Line(lastPageFirst_ + r));
  TextPrompt(textTimer_.Enabled() ? PromptMode::Draw : PromptMode::StartNarration);
}

void StoryPlayer::TextPrompt(PromptMode mode) {
  Timer& timer = textTimer_;
  switch (mode) {
    case PromptMode::StartNarration:
    case PromptMode::StartSpeech:
      // A running timer keeps its period: the prompt is first drawn at its next tick.
      timer.Tag = int(mode);
      timer.SetEnabled(true);
      break;
    case PromptMode::Draw: {
      // In narration the prompt lies on the shaded window, in speaker mode on the plain picture.
      if (CurrentFace == 0)
        draw_.ShadeRect(ShadeMode::BackToScreen, kPromptRect);
      else
        draw_.RestoreFromBack(kPromptRect);
      draw_.SetFont(FontPreset::White);
      const int y = kPromptRect.Top + kPromptDrop * (timer.Tag & 1);
      draw_.TextOut(DrawTarget::Screen, kPromptRect.Left, y, sjis::FromUtf8("▼"));
      break;
    }
    case PromptMode::Step:
      if (timer.Tag == 0 || timer.Tag == 1 || timer.Tag == 4 || timer.Tag == 5) timer.Tag ^= 1;
      break;
  }
}

void StoryPlayer::Text_TimerTimer() {
  TextPrompt(PromptMode::Draw);
  TextPrompt(PromptMode::Step);
}

void StoryPlayer::ShowPromptOverPicture() {
  CurrentFace = 1;
  TextPrompt(PromptMode::StartSpeech);
}

}  // namespace ostaveen
