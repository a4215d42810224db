// The brimlo executable: reads the command line and plays, or works on the preference store.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <limits>
#include <string>

#include "app/options.h"
#include "app/prefs_command.h"
#include "app/reminders_command.h"
#include "app/run_game.h"
#include "app/whole_number.h"

namespace {

// "540x960" into its width and height; false for anything else, or sizes outside 16 to 16384.
bool ParseWindowSize(const std::string& text, int& width, int& height) {
  // The fourth conversion exists to catch trailing text: "540x960" fills three fields and passes,
  // "540x960p" fills four and "540x" only two, so both are refused. The separator is read as a
  // character and compared afterwards, which admits a capital X as well.
  char x = 0;
  char rest = 0;
  if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) != 3 || (x != 'x' && x != 'X'))
    return false;
  // By now width and height are already overwritten, even if the range refuses them. The caller
  // passes the fields of Options directly, which does no harm because a refused value ends the run
  // in CLI11_PARSE.
  return width >= 16 && height >= 16 && width <= 16384 && height <= 16384;
}

// Accepts a whole number of type T from `min` up to T's largest, in decimal, and hands it on written
// plainly (so "010" is ten, not an octal eight).
template <class T>
CLI::Validator WholeNumber(T min) {
  // CLI11 takes a returned text as the error message and an empty one as acceptance. The options
  // below attach this with transform, not check, because only transform keeps the rewritten text.
  return CLI::Validator(
      [min](std::string& text) {
        T number{};
        std::string problem = brimlo::app::ReadWholeNumber(text, min, std::numeric_limits<T>::max(), number);
        if (problem.empty()) text = std::to_string(number);
        return problem;
      },
      "NUMBER");
}

}  // namespace

// The declarations bind each option to a field of Options, and nothing is filled in until
// CLI11_PARSE runs. Rules between options (excludes, needs) are declared here too, so RunGame can
// rely on them, for example that a screenshot never comes with --headless.
int main(int argc, char** argv) {
  brimlo::app::Options options;
  CLI::App cli{"Brimlo: tap the items into the tray, three of a kind merge."};
  cli.set_version_flag("--version", std::string("brimlo ") + BRIMLO_VERSION);
  CLI::Option* headless = cli.add_flag("--headless", options.headless, "Run without a window");
  std::string windowSize;
  // windowSize only gives CLI11 somewhere to put the text; the numbers reach options through the
  // validator, which parses and stores them in one go. Without the option the defaults in Options
  // stand.
  cli.add_option("--window", windowSize, "Size of the window, WIDTHxHEIGHT (default 540x960)")
      ->check(CLI::Validator(
          [&options](std::string& text) {
            return ParseWindowSize(text, options.windowWidth, options.windowHeight)
                       ? std::string()
                       : std::string("expected WIDTHxHEIGHT, each 16 to 16384");
          },
          "WxH"))
      ->excludes(headless);
  cli.add_flag("--gles", options.gles, "Draw with OpenGL ES 3.0 instead of desktop OpenGL 3.3")
      ->excludes(headless);
  CLI::Option* screenshot = cli.add_option("--screenshot", options.screenshot,
                                           "Draw the frames, write the last one to this PNG file")
                                ->excludes(headless);
  // Only the lower bound is enforced here; a level above the game's highest passes and is clamped
  // by LevelStarter with a warning.
  cli.add_option("--start-level", options.startLevel,
                 "After the start-up, play this level (0 is the first) as if Play were pressed")
      ->transform(WholeNumber(0));
  CLI::Option* frames = cli.add_option("--frames", options.frames, "Run this many frames, then quit")
                            ->transform(WholeNumber<int64_t>(1));
  cli.add_option("--frame-stats", options.frameStats,
                 "Write each frame's number, wall time and processor time (ms) to this file");
  cli.add_option("--data-dir", options.dataDir,
                 "Folder of the player's data (default: $XDG_DATA_HOME/brimlo)");
  cli.add_option("--settings", options.settingsFile, "JSON settings file")->check(CLI::ExistingFile);
  // The type must match the field: as uint64_t the whole unsigned range is accepted, and "-1" is
  // refused because from_chars takes no minus sign for unsigned types.
  cli.add_option("--seed", options.seed, "Seed of the random source, for a repeatable run")
      ->transform(WholeNumber<uint64_t>(0));
  CLI::Option* autoplay = cli.add_option("--autoplay", options.autoplay,
                                         "Let the built-in player play N levels, then print a JSON report")
                              ->transform(WholeNumber(1));
  cli.add_flag("--chaos", options.chaos,
               "The built-in player plays carelessly and checks the game's rules every frame")
      ->needs(autoplay);
  cli.add_option("--report", options.reportFile, "Also write the autoplay report to this file");
  CLI::Option* remote = cli.add_option("--remote-config", options.remoteConfig,
                                       "Remote configuration: an https:// or http:// URL, or a JSON file");
  cli.add_flag("--offline", options.offline, "Play on the built-in configuration, fetching nothing")
      ->excludes(remote);

  // Neither subcommand is required, so a command line without one falls through to RunGame.
  CLI::App* prefs = cli.add_subcommand("prefs", "Read and change the preference store of a data folder");
  prefs->add_option("action", options.prefsAction, "list, get KEY, set KEY VALUE or delete KEY")
      ->required()
      ->check(CLI::IsMember({"list", "get", "set", "delete"}));
  // Key and value stay optional for the parser because their number depends on the action;
  // RunPrefsCommand counts them.
  prefs->add_option("key", options.prefsKey, "KEY");
  prefs->add_option("value", options.prefsValue, "VALUE, stored as given");
  prefs->add_option("--type", options.prefsType, "Type of a value to set")
      ->check(CLI::IsMember({"string", "int", "float"}));
  // Declared again on the subcommand so that the folder can also be named after the word "prefs";
  // both spellings fill the same field.
  prefs->add_option("--data-dir", options.dataDir, "Folder of the player's data");

  CLI::App* reminders = cli.add_subcommand("reminders", "Show the reminders a data folder has scheduled");
  reminders->add_option("action", options.remindersAction, "list")
      ->required()
      ->check(CLI::IsMember({"list"}));
  reminders->add_option("--data-dir", options.dataDir, "Folder of the player's data");

  // Stated this late because the frames option is created after the screenshot option. The picture
  // is the last frame's, so the run needs a count that says which frame that is.
  screenshot->needs(frames);
  // The macro returns from main on a parse error, and also after --help or --version, so the lines
  // below see only a complete, accepted set of options.
  CLI11_PARSE(cli, argc, argv);
  if (prefs->parsed()) return brimlo::app::RunPrefsCommand(options);
  if (reminders->parsed()) return brimlo::app::RunRemindersCommand(options);
  return brimlo::app::RunGame(options);
}
