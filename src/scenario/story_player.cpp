// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scenario/story_player.h"

#include <cstdint>

#include "assets/archive_layout.h"
#include "assets/drawing.h"
#include "platform/errors.h"
#include "platform/sjis.h"
#include "scenario/script_text.h"
#include "shell/game.h"

namespace ostaveen {

namespace {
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

void StoryPlayer::EnterStory() {
  if (g_.form.CG_Timer.Tag == 1) return;  // the way back from the gallery's CG view
  // A scene under way (back from the CG viewer, or after a background change): the wipe only
  // reveals the back buffer.
  if (ScriptPos > 0) return;
  ClearSpeakers();
  lastPageFirst_ = 0;
  lastPageRows_ = 0;
  ScriptPos = g_.script.SceneStartLine(g_.stages.StageInGroup);
  // The opening line is consumed whatever it is; a text line there is never shown.
  RunStoryCommand(StoryCommand(g_.script.LineCommand()), true);
}

void StoryPlayer::Activate() {
  if (g_.anim.AnimEnabled == 1) g_.anim.CharacterAnimation(AnimationMode::Start);
  if (g_.form.CG_Timer.Tag == 1) {
    g_.galleryItem.ShowItemAgain();
    return;
  }
  AdvanceStory();
  TextPrompt(PromptMode::StartNarration);
}

void StoryPlayer::Release() {
  if (g_.form.CG_Timer.Tag != 1) AdvanceStory();
}

// False when there is no scene to play: the missing label is shown as a notice instead.
bool StoryPlayer::StartSceneIfNeeded() {
  const int scene = g_.stages.StageInGroup;
  if (ScriptPos == 0 && scene > 0) ScriptPos = g_.script.SceneStartLine(scene);
  if (ScriptPos != 0) return true;
  ShowNotice(0, g_.script.SceneLabel(scene));
  return false;
}

void StoryPlayer::AdvanceStory() {
  if (!StartSceneIfNeeded()) return;
  if (const int code = g_.script.LineCommand(); code != 0) {
    RunStoryCommand(StoryCommand(code), false);
    return;
  }
  ClearTextWindow();
  g_.draw.SetFont(FontPreset::White);
  const int rows = DrawPage(ScriptPos, kNarrationText);
  TextPrompt(PromptMode::StartNarration);
  EndPage(rows);
}

// The page loop. The first line is drawn whatever it is; a page stops before a name/value line
// (whatever its Name's number), before "＜", or after three lines. Reading past the last line of
// the script throws, leaving the cursor where it was, so the next click tries the page again.
int StoryPlayer::DrawPage(int first, Point origin) {
  int r = 0;
  for (;;) {
    g_.draw.TextOut(DrawTarget::Screen, origin.X, origin.Y + kTextRowHeight * r,
                    g_.script.Line(first + r));
    ++r;
    const std::string& next = g_.script.Line(first + r);
    if (scenario::IsNameValueLine(next) || scenario::IsPageBreak(next) || r == kPageRows) break;
  }
  lastPageFirst_ = first;
  lastPageRows_ = r;
  return r;
}

// A "＜" is consumed only when it closes a page.
void StoryPlayer::EndPage(int rows) {
  ScriptPos += rows;
  if (scenario::IsPageBreak(g_.script.Line(ScriptPos))) ScriptPos += 1;
}

void StoryPlayer::RunStoryCommand(StoryCommand code, bool entering) {
  if (g_.form.CG_Timer.Tag == 1) return;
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
  const std::string argument(scenario::ValueOf(g_.script.Line(ScriptPos - 1)));
  switch (code) {
    case StoryCommand::Background: {
      // A number with no picture in the image table is a script error: reported, the command
      // is consumed and the next click goes on with the old picture.
      const std::int64_t n = g_.script.ScriptValue(argument);
      const std::int64_t slot = n != 0 ? n + slot::kStoryBackgroundBase : slot::kPlainPicture;
      if (slot < 0 || slot >= kImageSlotCount)
        throw GameError("The script asks for background " + std::to_string(n) +
                        ", which has no picture");
      g_.draw.StretchImage(int(slot), DrawTarget::Back);
      break;
    }
    case StoryCommand::Cg:
      g_.stages.CgNo = ScriptStore::FindCG(argument);
      if (g_.stages.CgNo == 0) {
        g_.draw.StretchImage(slot::kPlainPicture, DrawTarget::Back);
      } else {
        if (g_.stages.StageNo >= 0)
          g_.stages.RecordProgress(ProgressMode::CgShown);  // unlocked for the gallery
        g_.screen.ScreenNo = ScreenId::CgViewer;
        // The opening line runs during the first tick of the wipe into screen 6, so the viewer
        // is entered at once and that wipe reveals the CG.
        if (entering) g_.cg.EnterCGViewer();
      }
      break;
    case StoryCommand::EndOfTrial:
      ScriptPos = 0;
      ClearSpeakers();
      g_.stages.RecordProgress(ProgressMode::TrialEnded);
      g_.screen.ChangeScreen(ScreenId::DemoEnd);
      return;
    case StoryCommand::AnimSwitch:
      g_.anim.CharacterAnimation(AnimationMode::Switch);
      return;
    case StoryCommand::Speaker: {
      const int face = g_.script.ScriptValue(argument);
      const int character = FaceCharacter(face);
      if (character == 0)
        ShowPageWithoutSpeaker();
      else
        ShowSpeaker(face, character);
      entering = true;  // a speaker command never ends in a wipe
      break;
    }
    case StoryCommand::EndOfScene:
      g_.briefing.NextStage();
      return;
    default:
      break;  // no command of its own: the story screen is entered again
  }
  if (!entering) {
    ClearSpeakers();
    g_.screen.SetTransition(TransitionMode::Start);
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
  const auto& faces = g_.screen.WindowFaces;
  for (int k = 2; k <= 4; ++k)
    if (faces[k] == 0 || FaceCharacter(faces[k]) == character) return k;
  return 0;
}

void StoryPlayer::ShowSpeaker(int face, int character) {
  ScreenMachine& s = g_.screen;
  if (character == 0) {
    s.CurrentFace = 0;
    s.WindowFaces.Fill(0);
    return;
  }
  const int k = BoxFor(character);
  if (k == 0 || FaceCharacter(face) != character) {
    ShowPageWithoutSpeaker();
    return;
  }
  Drawing& d = g_.draw;
  // The narration window may be showing: take it and its text away.
  if (s.CurrentFace == 0) d.RestoreFromBack(kNarrationWindow);
  const SpeechBox& box = BoxAt(k);
  d.ShadeRect(ShadeMode::BackToScreen, box.Box);  // also erases the box's old text and face
  d.DrawMasked(box.Face.X, box.Face.Y, slot::kFaceBase + face, slot::kFaceMaskBase + character,
               d.Screen());
  if (s.CurrentFace > 0 && FaceCharacter(s.CurrentFace) != character)
    DimSpeaker(FaceCharacter(s.CurrentFace));
  s.CurrentFace = face;
  s.WindowFaces[k] = face;
  ShowSpeechPage(k);
}

// The other character spoke last: its box keeps its text, its face goes back to the character's
// first face and is dimmed. The back buffer under the box is darkened in place, and that adds
// up: every later shading of the box from the back buffer comes out darker.
void StoryPlayer::DimSpeaker(int character) {
  ScreenMachine& s = g_.screen;
  int j = 0;
  for (int b = 1; b <= 4 && j == 0; ++b)
    if (s.WindowFaces[b] == s.CurrentFace) j = b;
  if (j == 0) return;  // the last speaker's box is gone: nothing to dim
  Drawing& d = g_.draw;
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
  if (const int code = g_.script.LineCommand(); code != 0) {
    RunStoryCommand(StoryCommand(code), false);
    return;
  }
  g_.draw.SetFont(FontPreset::White);
  const int rows = DrawPage(ScriptPos, BoxAt(box).Text);
  TextPrompt(PromptMode::StartSpeech);
  EndPage(rows);
}

// The window drawn darkened from the back buffer, which also wipes its old text.
void StoryPlayer::ClearTextWindow() {
  g_.draw.ShadeRect(ShadeMode::BackToScreen, kNarrationWindow);
}

void StoryPlayer::ShowNotice(int row, std::string_view textSjis) {
  const int top = 100 + kTextRowHeight * row;
  g_.draw.ShadeRect(ShadeMode::BackToScreen, Rect{50, top, 150, top + kTextRowHeight});
  g_.draw.SetFont(FontPreset::White);
  g_.draw.TextOut(DrawTarget::Screen, 60, top, textSjis);
}

// After an animation frame drew over the narration window: the page shown last, again in the
// narration window, in the rows it had.
void StoryPlayer::RedrawTextPage() {
  ClearTextWindow();
  g_.draw.SetFont(FontPreset::White);
  for (int r = 0; r < lastPageRows_; ++r)
    g_.draw.TextOut(DrawTarget::Screen, kNarrationText.X, kNarrationText.Y + kTextRowHeight * r,
                    g_.script.Line(lastPageFirst_ + r));
  TextPrompt(g_.form.Text_Timer.Enabled() ? PromptMode::Draw : PromptMode::StartNarration);
}

void StoryPlayer::TextPrompt(PromptMode mode) {
  Timer& timer = g_.form.Text_Timer;
  switch (mode) {
    case PromptMode::StartNarration:
    case PromptMode::StartSpeech:
      // A running timer keeps its period: the prompt is first drawn at its next tick.
      timer.Tag = int(mode);
      timer.SetEnabled(true);
      break;
    case PromptMode::Draw: {
      // In narration the prompt lies on the shaded window, in speaker mode on the plain picture.
      if (g_.screen.CurrentFace == 0)
        g_.draw.ShadeRect(ShadeMode::BackToScreen, kPromptRect);
      else
        g_.draw.RestoreFromBack(kPromptRect);
      g_.draw.SetFont(FontPreset::White);
      const int y = kPromptRect.Top + 5 * (timer.Tag & 1);
      g_.draw.TextOut(DrawTarget::Screen, kPromptRect.Left, y, sjis::FromUtf8("▼"));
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

}  // namespace ostaveen
