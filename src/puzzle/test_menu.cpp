#include "puzzle/test_menu.h"

#include "shell/game.h"

namespace ostaveen {

// TODO(issue 4): the test menu.
void TestMenu::TestSave_BtnClick() {}
void TestMenu::Game_Btn1Click(MenuItem&) {}

}  // namespace ostaveen
