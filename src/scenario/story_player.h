// The story scene player (screen 6): narration pages in the shaded window at the bottom,
// dialogue pages in speech boxes with the speaker's face, background pictures, CGs through the
// CG viewer, animation switches, and the two commands that leave the scene. It waits for a left
// click between pages, with the blinking page prompt.
#pragma once

#include <string>
#include <string_view>

namespace ostaveen {

class Game;

class StoryPlayer {
 public:
  explicit StoryPlayer(Game& game) : g_(game) {}

  int ScriptPos = 0;  // the next line to process; 0 = no scene under way

  void EnterStory();
  void AdvanceStory();
  void RunStoryCommand(int code, bool entering);
  void ShowSpeaker(int face, int character);
  void ShowSpeechPage(int box);
  void ClearTextWindow();
  void ShowNotice(int row, std::string_view textSjis);
  void RedrawTextPage();
  void TextPrompt(int mode);
  void Text_TimerTimer();

 private:
  Game& g_;
};

}  // namespace ostaveen
