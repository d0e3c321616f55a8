#include "scenario/story_player.h"

#include "shell/game.h"

namespace ostaveen {

// TODO(issue 5): the story player.
void StoryPlayer::EnterStory() {}
void StoryPlayer::AdvanceStory() {}
void StoryPlayer::RunStoryCommand(int, bool) {}
void StoryPlayer::ShowSpeaker(int face, int character) {
  if (character == 0) {
    g_.screen.CurrentFace = 0;
    g_.screen.WindowFaces.Fill(0);
  }
  (void)face;
}
void StoryPlayer::ShowSpeechPage(int) {}
void StoryPlayer::ClearTextWindow() {}
void StoryPlayer::ShowNotice(int, std::string_view) {}
void StoryPlayer::RedrawTextPage() {}
void StoryPlayer::TextPrompt(int) {}
void StoryPlayer::Text_TimerTimer() {}

}  // namespace ostaveen
