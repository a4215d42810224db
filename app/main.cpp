// The brimlo executable: reads the command line and plays, or works on the preference store.
#include <CLI/CLI.hpp>

#include "app/options.h"
#include "app/prefs_command.h"
#include "app/run_game.h"

int main(int argc, char** argv) {
  brimlo::app::Options options;
  CLI::App cli{"Brimlo: tap the items into the tray, three of a kind merge."};
  cli.set_version_flag("--version", std::string("brimlo ") + BRIMLO_VERSION);
  cli.add_flag("--headless", options.headless, "Run without a window");
  cli.add_option("--frames", options.frames, "Run this many frames, then quit")->check(CLI::PositiveNumber);
  cli.add_option("--data-dir", options.dataDir,
                 "Folder of the player's data (default: $XDG_DATA_HOME/brimlo)");
  cli.add_option("--settings", options.settingsFile, "JSON settings file")->check(CLI::ExistingFile);
  cli.add_option("--seed", options.seed, "Seed of the random source, for a repeatable run");
  cli.add_option("--autoplay", options.autoplay,
                 "Let the built-in player play N levels, then print a JSON report")
      ->check(CLI::PositiveNumber);
  cli.add_option("--report", options.reportFile, "Also write the autoplay report to this file");
  CLI::Option* remote = cli.add_option("--remote-config", options.remoteConfig,
                                       "Remote configuration: an https:// or http:// URL, or a JSON file");
  cli.add_flag("--offline", options.offline, "Play on the built-in configuration, fetching nothing")
      ->excludes(remote);

  CLI::App* prefs = cli.add_subcommand("prefs", "Read and change the preference store of a data folder");
  prefs->add_option("action", options.prefsAction, "list, get KEY, set KEY VALUE or delete KEY")
      ->required()
      ->check(CLI::IsMember({"list", "get", "set", "delete"}));
  prefs->add_option("args", options.prefsArgs, "KEY and VALUE");
  prefs->add_option("--type", options.prefsType, "Type of a value to set")
      ->check(CLI::IsMember({"string", "int", "float"}));
  prefs->add_option("--data-dir", options.dataDir, "Folder of the player's data");

  CLI11_PARSE(cli, argc, argv);
  if (prefs->parsed()) return brimlo::app::RunPrefsCommand(options);
  return brimlo::app::RunGame(options);
}
