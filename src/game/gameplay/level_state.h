#pragma once

namespace brimlo {

// Where a level is in its life. Every rule of play reads it: taps, the countdown, pause and resume,
// the win and the loss, the boosters.
//   Starting: items drop and the pre-level boosters run; no taps yet.
//   Playing:  the countdown runs and taps are taken (held back only while an item flies or merges).
//   Paused:   the pause panel or a booster purchase holds the level; items in flight still land.
//   Lost:     out of box or out of time, once; a continue takes it back to Playing.
//   Won:      the win sequence and the result panels.
//   Ended:    no level (the menu, before the first level).
enum class LevelState { Starting, Playing, Paused, Lost, Won, Ended };

}  // namespace brimlo
