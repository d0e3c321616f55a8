// SPDX-FileCopyrightText: 2026 The Ostaveen developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "soak/soak_driver.h"

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <ostream>
#include <tuple>

#include "frontends/headless/headless_host.h"
#include "fuzz/support/game_invariants.h"
#include "puzzle/board_screens.h"
#include "screens/briefing.h"
#include "screens/free_game.h"
#include "screens/gallery.h"
#include "screens/stage_clear.h"
#include "screens/stage_select.h"
#include "screens/title.h"
#include "solver/solver.h"

namespace ostaveen::testing::soak {

using fuzz::CheckInvariants;
using fuzz::RemovalPending;

namespace {

// SplitMix64: small, fast and the same everywhere, so a seed means the same session on every
// machine (the standard library's distributions are not specified bit for bit).
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Below(int n) { return n <= 0 ? 0 : int(Next() % std::uint64_t(n)); }
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }  // both ends included
  bool PerMille(int p) { return Below(1000) < p; }

 private:
  std::uint64_t state_;
};

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 480;
constexpr int kLastScreen = 15;

// --- Where the buttons are ----------------------------------------------------------------------

// The rectangle of every button a screen's hit test answers, found by asking the hit test itself
// over the whole picture (the buttons are rectangles, so their hit points span one).
using ButtonRects = std::map<int, Rect>;

ButtonRects ScanButtons(const auto& hit) {
  ButtonRects rects;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      const int b = hit(x, y);
      if (b <= 0) continue;
      auto [it, fresh] = rects.try_emplace(b, Rect{x, y, x + 1, y + 1});
      if (!fresh) {
        Rect& r = it->second;
        r = Rect{std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x + 1),
                 std::max(r.Bottom, y + 1)};
      }
    }
  }
  return rects;
}

// The buttons of the screen shown, by each screen's own hit test; a map for every page of a
// screen (the title's confirmation, the stage select's group and difficulty).
const ButtonRects& ButtonsShown(const Game& g) {
  static std::map<std::tuple<int, int, int>, ButtonRects> cache;
  static const ButtonRects none;
  int a = 0, b = 0;
  std::function<int(int, int)> hit;
  switch (g.screen.ScreenNo) {
    case ScreenId::Title:
      a = g.title.TitleMode;
      hit = [a](int x, int y) { return TitleScreen::HitButton(a, x, y); };
      break;
    case ScreenId::Gallery:
      hit = GalleryScreen::HitGalleryButton;
      break;
    case ScreenId::Board:
      hit = ::ostaveen::BoardScreen::HitButton;
      break;
    case ScreenId::StageSelect:
      a = g.stages.GroupNo;
      b = g.stages.Difficulty;
      hit = [a, b](int x, int y) { return StageSelectScreen::HitButton(a, b, x, y); };
      break;
    case ScreenId::GalleryItem:
      hit = GalleryItemScreen::HitButton;
      break;
    case ScreenId::StageClear:
      hit = ResultScreen::HitButton;
      break;
    case ScreenId::Briefing:
      hit = BriefingScreen::HitButton;
      break;
    case ScreenId::FreeGameSetup:
      hit = FreeGameScreen::HitButton;
      break;
    default:
      return none;
  }
  const auto key = std::make_tuple(int(g.screen.ScreenNo), a, b);
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, ScanButtons(hit)).first;
  return it->second;
}

// --- Applying events ----------------------------------------------------------------------------

const char* ButtonWord(MouseButton b) {
  switch (b) {
    case MouseButton::Right:
      return " right";
    case MouseButton::Middle:
      return " middle";
    case MouseButton::Left:
      break;
  }
  return "";
}

// Sends one event as the replay would; a menu item a player cannot reach is refused.
void Apply(Game& game, HeadlessHost& host, const Event& e) {
  switch (e.Kind) {
    case EventKind::Press:
      game.MouseDown(e.Button, e.X, e.Y);
      break;
    case EventKind::Release:
      game.MouseUp(e.Button, e.X, e.Y);
      break;
    case EventKind::Move:
      game.MouseMove(e.X, e.Y);
      break;
    case EventKind::Wait:
      host.Advance(e.Ms);
      break;
    case EventKind::Menu:
    case EventKind::Call:
      if (MenuItem* item = game.form.FindMenuItem(e.Menu);
          item && (e.Kind == EventKind::Call || item->Reachable()))
        game.MenuClick(*item);
      break;
  }
}

// The game on the headless host, output thrown away except for errors, which are faults here:
// the demo data are good, so nothing may reach the error handler whatever the input. It works
// ahead between handlers as the replay does (after every event and tick), so that a finding's
// replay plays the same game, and the work ahead meets every order of events too.
class Player {
 public:
  Player(const std::filesystem::path& root, std::uint64_t dealSeed)
      : host_(null_, dealSeed, nullptr), game_(host_, root) {
    host_.Attach(game_);
    host_.RunIdleAfterTicks(true);
    game_.res.KeepAheadStorage(true);
    game_.Start();
  }
  Game& game() { return game_; }
  bool Closed() const { return game_.Closed(); }

  // Sends the event and checks the game; the failure's text, or an empty one.
  std::string Send(const Event& e) {
    if (e.Kind == EventKind::Wait) game_.Idle();  // as the replay does before a wait
    Apply(game_, host_, e);
    if (e.Kind != EventKind::Wait) game_.Idle();
    const auto& lines = host_.Lines();
    for (; seen_ < lines.size(); ++seen_)
      if (lines[seen_].rfind("error ", 0) == 0) return "error: " + lines[seen_].substr(6);
    return CheckInvariants(game_);
  }

 private:
  std::ostream null_{nullptr};
  HeadlessHost host_;
  Game game_;
  std::size_t seen_ = 0;
};

std::string KindOf(const std::string& what) {
  return what.substr(0, what.find(':'));
}

int TilesOn(const puzzle::Board& b) {
  return puzzle::CountMoves(b).TilesLeft;
}

// --- One session --------------------------------------------------------------------------------

// Plays one game from its start. Most events are the player's: clicks on the buttons of the
// screen shown, on the board's cells, anywhere; some are not: presses without their release,
// releases without a press, presses outside the picture, other buttons, waits short and long,
// menu commands. A directed session also takes pairs that the solver found, so it gets through
// the stages to the story's end; noise events still fall between the steps of every take.
class Session {
 public:
  Session(const std::filesystem::path& root, std::uint64_t dealSeed, std::uint64_t seed,
          bool directed, Stats& stats)
      : player_(root, dealSeed), rng_(seed), directed_(directed), stats_(stats) {}

  bool Over() const { return player_.Closed() || int(events_.size()) >= Soak::kSessionEvents; }
  const std::vector<Event>& Events() const { return events_; }

  std::string Step() {
    Game& g = player_.game();
    const int tilesBefore = TilesOn(g.board.Pai_List);
    const PlayLoop::Outcome outcomeBefore = g.play.PuzzleOutcome;
    const Event e = NextEvent();
    events_.push_back(e);
    std::string what = player_.Send(e);
    ++stats_.Events;
    const int screen = int(g.screen.ScreenNo);
    if (screen >= 0 && screen <= kLastScreen) ++stats_.EventsOnScreen[std::size_t(screen)];
    if (g.screen.ScreenNo == ScreenId::Board && TilesOn(g.board.Pai_List) == tilesBefore - 2)
      ++stats_.Takes;
    if (g.play.PuzzleOutcome == PlayLoop::Outcome::Cleared &&
        outcomeBefore != PlayLoop::Outcome::Cleared)
      ++stats_.BoardsCleared;
    if (BoardInPlay(g) && !RemovalPending(g)) ++stats_.StatesChecked;
    return what;
  }

 private:
  static bool BoardInPlay(const Game& g) {
    return g.screen.ScreenNo == ScreenId::Board && g.play.PuzzleStep == PlayLoop::Step::Play &&
           !g.form.Cha_Timer.Enabled() && !g.form.Shi_Timer.Enabled();
  }

  Event NextEvent() {
    Game& g = player_.game();
    // During a wipe the player mostly waits; clicks then are ignored, a few show that they are.
    if (g.form.Cha_Timer.Enabled() && rng_.PerMille(700)) return Wait();
    int noise = directed_ ? 30 : 150;
    if (directed_ && (BoardInPlay(g) || (g.screen.ScreenNo == ScreenId::Board &&
                                         g.play.PuzzleStep == PlayLoop::Step::PairErased))) {
      noise = 20;
      if (queue_.empty()) {
        // Waiting for the removal sequence with a few stray events, or the next take.
        if (RemovalPending(g)) {
          if (!rng_.PerMille(50)) return Wait();
        } else {
          QueueTake();
        }
      }
    }
    // Noise falls between the steps of a gesture: a press inside a press, a wait in a take.
    if (!queue_.empty() && !rng_.PerMille(noise)) {
      Event e = queue_.front();
      queue_.pop_front();
      return e;
    }
    return RandomEvent();
  }

  Event RandomEvent() {
    const int r = rng_.Below(1000);
    if (r < 430) {
      const Point p = Target();
      Point q = rng_.PerMille(800) ? p : Target();
      queue_.push_back(Mouse(EventKind::Release, q));
      return Mouse(EventKind::Press, p);
    }
    if (r < 530) return Mouse(EventKind::Press, Target());
    if (r < 610) return Mouse(EventKind::Release, Target());
    if (r < 680) return Mouse(EventKind::Move, Target());
    if (r < 940) return Wait();
    if (r < 970) {
      Event e = Mouse(rng_.PerMille(500) ? EventKind::Press : EventKind::Release, Target());
      e.Button = rng_.PerMille(500) ? MouseButton::Right : MouseButton::Middle;
      return e;
    }
    return Menu();
  }

  static Event Mouse(EventKind kind, Point p) {
    Event e;
    e.Kind = kind;
    e.X = p.X;
    e.Y = p.Y;
    return e;
  }

  // Short waits fall inside the board's 300 ms steps, long ones cover whole wipes (1100 ms).
  Event Wait() {
    Event e;
    e.Kind = EventKind::Wait;
    const int r = rng_.Below(100);
    e.Ms = r < 45 ? rng_.Between(1, 50) : r < 75 ? rng_.Between(51, 400) : rng_.Between(401, 2500);
    return e;
  }

  Event Menu() {
    struct Choice {
      const char* Name;
      int Weight;
      bool Hidden = false;  // never shown to the player: reached with a call
    };
    static constexpr std::array kChoices{
        Choice{"Start_Btn", 30},      Choice{"ReSet_Btn", 30},
        Choice{"Exit_Btn", 2},        Choice{"ON1", 10},
        Choice{"OFF1", 10},           Choice{"CG_H", 10},
        Choice{"CG_F", 10},           Choice{"CG_O", 10},
        Choice{"About_Btn", 10},      Choice{"ReStart_Btn", 1, true},
        Choice{"Text_Btn", 2, true},  Choice{"TestSave_Btn", 1, true},
        Choice{"Game_Btn1", 2, true}, Choice{"Game_Btn2", 2, true}};
    int total = 0;
    for (const Choice& c : kChoices) total += c.Weight;
    int pick = rng_.Below(total);
    const Choice* chosen = &kChoices[0];
    for (const Choice& c : kChoices) {
      if (pick < c.Weight) {
        chosen = &c;
        break;
      }
      pick -= c.Weight;
    }
    // A directed session plays on: it never quits.
    if (directed_ && std::string_view(chosen->Name) == "Exit_Btn") return Wait();
    MenuItem* item = player_.game().form.FindMenuItem(chosen->Name);
    Event e;
    e.Menu = chosen->Name;
    if (item && item->Reachable()) {
      e.Kind = EventKind::Menu;
    } else if (chosen->Hidden && item && EnabledUpwards(*item)) {
      e.Kind = EventKind::Call;
    } else {
      return Wait();  // the player finds it greyed
    }
    return e;
  }

  // The hidden items as the developers use them: shown, but enabled only where the game says.
  static bool EnabledUpwards(const MenuItem& item) {
    for (const MenuItem* m = &item; m; m = m->Parent())
      if (!m->Enabled()) return false;
    return true;
  }

  Point Anywhere() {
    if (rng_.PerMille(30))  // a held mouse reports points outside the picture too
      return {rng_.Between(-40, kScreenWidth + 40), rng_.Between(-40, kScreenHeight + 40)};
    return {rng_.Below(kScreenWidth), rng_.Below(kScreenHeight)};
  }

  Point In(const Rect& r) {
    return {rng_.Between(r.Left, r.Right - 1), rng_.Between(r.Top, r.Bottom - 1)};
  }

  // A button of the screen shown; the title's quit only now and then (never in a directed
  // session), or sessions end early.
  std::optional<Point> ButtonPoint(const ButtonRects& rects, bool isTitleMenu) {
    if (rects.empty()) return std::nullopt;
    auto it = rects.begin();
    std::advance(it, rng_.Below(int(rects.size())));
    if (isTitleMenu && it->first == 3 && (directed_ || !rng_.PerMille(100))) it = rects.begin();
    return In(it->second);
  }

  Point Target() {
    const Game& g = player_.game();
    const ScreenId screen = g.screen.ScreenNo;
    if (screen == ScreenId::Board && rng_.PerMille(700)) {
      const BoardModel& b = g.board;
      if (b.BoardCols > 0 && b.BoardRows > 0 && rng_.PerMille(750)) {
        return In(b.CellRect(CellRectMode::Screen, rng_.Between(1, b.BoardCols),
                             rng_.Between(1, b.BoardRows), 0));
      }
    }
    if (rng_.PerMille(800)) {
      const bool titleMenu = screen == ScreenId::Title && g.title.TitleMode == 0;
      if (auto p = ButtonPoint(ButtonsShown(g), titleMenu)) return *p;
    }
    return Anywhere();
  }

  // The solver's take for the board as it stands, when the board is one the plan passes through
  // (an undo leads back into it); a fresh or restored deal gets a new plan; any other board a
  // legal take at random. A selection left from a stray click is dropped first.
  void QueueTake() {
    const Game& g = player_.game();
    const puzzle::Board& board = g.board.Pai_List;
    auto planned = std::find_if(plan_.begin(), plan_.end(),
                                [&board](const PlannedTake& p) { return p.Before == board; });
    if (planned == plan_.end() && TilesOn(board) == board.Cols * board.Rows) {
      plan_.clear();
      if (auto takes = puzzle::Solve(board)) {
        puzzle::Board b = board;
        for (const puzzle::Take& t : *takes) {
          plan_.push_back({b, t});
          puzzle::TakePair(b, t.first, t.second);
          puzzle::CloseGaps(b);
        }
      }
      planned = plan_.begin();
    }
    puzzle::Take take;
    if (planned != plan_.end()) {
      take = planned->Take;
    } else {
      const std::vector<puzzle::Take> legal = puzzle::LegalTakes(board);
      if (legal.empty()) return;
      take = legal[std::size_t(rng_.Below(int(legal.size())))];
    }
    if (g.board.SelX != 0 || g.board.SelY != 0) ClickCell({g.board.SelX, g.board.SelY});
    ClickCell(take.first);
    ClickCell(take.second);
  }

  // Now and then out of order, as two pointing devices or a lost release make it: another press
  // before this one's release, or no release at all.
  void ClickCell(puzzle::Cell cell) {
    const Point p = In(player_.game().board.CellRect(CellRectMode::Screen, cell.Col, cell.Row, 0));
    queue_.push_back(Mouse(EventKind::Press, p));
    const int r = rng_.Below(100);
    if (r < 6) queue_.push_back(Mouse(EventKind::Press, Target()));
    if (r >= 3) queue_.push_back(Mouse(EventKind::Release, p));
  }

  Player player_;
  Rng rng_;
  bool directed_;
  Stats& stats_;
  std::vector<Event> events_;
  std::deque<Event> queue_;
  struct PlannedTake {
    puzzle::Board Before;
    puzzle::Take Take;
  };
  std::vector<PlannedTake> plan_;
};

}  // namespace

std::string ReplayLine(const Event& e) {
  const std::string at = " " + std::to_string(e.X) + " " + std::to_string(e.Y);
  switch (e.Kind) {
    case EventKind::Press:
      return "press" + at + ButtonWord(e.Button);
    case EventKind::Release:
      return "release" + at + ButtonWord(e.Button);
    case EventKind::Move:
      return "move" + at;
    case EventKind::Wait:
      return "wait " + std::to_string(e.Ms);
    case EventKind::Menu:
      return "menu " + e.Menu;
    case EventKind::Call:
      return "call " + e.Menu;
  }
  return "";
}

std::string ReplayText(std::uint64_t dealSeed, const std::vector<Event>& events) {
  std::string text = "# ostaveen --replay FILE --seed " + std::to_string(dealSeed) + "\n";
  for (const Event& e : events) text += ReplayLine(e) + "\n";
  return text;
}

Soak::Soak(std::filesystem::path dataRoot, std::uint64_t seed)
    : root_(std::move(dataRoot)), seed_(seed) {}

std::optional<Finding> Soak::Run(std::uint64_t events) {
  Rng sessions(seed_);
  while (stats_.Events < events) {
    const std::uint64_t dealSeed = sessions.Next() % 1000000;
    const std::uint64_t sessionSeed = sessions.Next();
    // The first session plays on through the stages; of the rest, one in three plays at random.
    const bool directed = stats_.Sessions == 0 || sessionSeed % 3 != 0;
    ++stats_.Sessions;
    Session s(root_, dealSeed, sessionSeed, directed, stats_);
    while (!s.Over() && stats_.Events < events) {
      std::string what = s.Step();
      if (!what.empty()) return Finding{std::move(what), dealSeed, s.Events()};
    }
  }
  return std::nullopt;
}

std::optional<std::size_t> ReplayFails(const std::filesystem::path& dataRoot,
                                       std::uint64_t dealSeed, const std::vector<Event>& events,
                                       const std::string& what) {
  Player player(dataRoot, dealSeed);
  const std::string kind = KindOf(what);
  for (std::size_t i = 0; i < events.size() && !player.Closed(); ++i) {
    const std::string found = player.Send(events[i]);
    if (!found.empty()) {
      if (KindOf(found) == kind) return i;
      return std::nullopt;  // another fault first: not this finding
    }
  }
  return std::nullopt;
}

Finding Shrink(const std::filesystem::path& dataRoot, const Finding& finding) {
  std::vector<Event> events = finding.Events;
  int replays = 0;
  auto fails = [&](std::vector<Event>& candidate) {
    ++replays;
    const auto at = ReplayFails(dataRoot, finding.DealSeed, candidate, finding.What);
    if (!at) return false;
    candidate.resize(*at + 1);  // nothing after the failing event matters
    return true;
  };
  if (!fails(events)) return finding;  // not reproducible on its own: keep it whole
  // Delta debugging: remove ever smaller pieces while the failure stays.
  std::size_t pieces = 2;
  while (events.size() >= 2 && replays < kShrinkReplays) {
    const std::size_t size = (events.size() + pieces - 1) / pieces;
    bool removed = false;
    for (std::size_t start = 0; start < events.size() && replays < kShrinkReplays; start += size) {
      std::vector<Event> candidate(events.begin(), events.begin() + std::ptrdiff_t(start));
      candidate.insert(candidate.end(),
                       events.begin() + std::ptrdiff_t(std::min(start + size, events.size())),
                       events.end());
      if (fails(candidate)) {
        events = std::move(candidate);
        pieces = std::max<std::size_t>(pieces - 1, 2);
        removed = true;
        break;
      }
    }
    if (!removed) {
      if (pieces >= events.size()) break;
      pieces = std::min(pieces * 2, events.size());
    }
  }
  // Neighbouring waits read better as one.
  std::vector<Event> merged;
  for (const Event& e : events) {
    if (e.Kind == EventKind::Wait && !merged.empty() && merged.back().Kind == EventKind::Wait)
      merged.back().Ms += e.Ms;
    else
      merged.push_back(e);
  }
  if (fails(merged)) events = std::move(merged);
  return Finding{finding.What, finding.DealSeed, std::move(events)};
}

}  // namespace ostaveen::testing::soak
