#include "launcher/files/game_files.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/path.h"
#include "tests/support/real_data.h"
#include "tests/support/game_fixtures.h"
#include "tests/support/sfo_writer.h"
#include "tests/support/temp_dir.h"

namespace qmr {
namespace {

using test::write_bytes;
using test::write_sparse;

// The cases put the folder's name in front of this text. It covers a foreign title as well as this
// title with a version and category that do not go together.
const std::string NOT_QUILLMOOR = "not Quillmoor 01.00 or update 01.03 (US CUSA90001 or EU CUSA90002)";

// Puts a line break between lines and none at the end, so an empty list gives an empty string and
// a single line stays as it is.
std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}
// The same for problems from inspect_folder, which are Message values and need wording first. It
// lets a failed check print them.
std::string joined(const std::vector<Message>& lines) { return worded_lines(lines); }

fs::path real_dir() { return path_from_utf8(QMR_TESTDATA_DIR) / "real"; }

TEST(GameFiles, CompleteSetups) {
    const struct {
        const char* name;
        // Receives the game folder, then the update folder. Neither exists yet, and cases that use
        // one folder leave the second parameter unnamed.
        std::function<void(const fs::path&, const fs::path&)> make;
        bool with_update;
        FolderKind game_kind;
        const char* summary;
    } cases[] = {
        {"US game and update",
         [](const fs::path& g, const fs::path& u) { test::write_game(g, Region::US), test::write_update(u, Region::US); },
         true, FolderKind::BaseGame, "Quillmoor (US) 01.00 with update 01.03"},
        {"EU game and update",
         [](const fs::path& g, const fs::path& u) { test::write_game(g, Region::EU), test::write_update(u, Region::EU); },
         true, FolderKind::BaseGame, "Quillmoor (EU) 01.00 with update 01.03"},
        {"US update copied over the game",
         [](const fs::path& g, const fs::path&) { test::write_game_with_update(g, Region::US); }, false,
         FolderKind::GameWithUpdate, "Quillmoor (US) 01.00 with update 01.03"},
        {"EU update copied over the game",
         [](const fs::path& g, const fs::path&) { test::write_game_with_update(g, Region::EU); }, false,
         FolderKind::GameWithUpdate, "Quillmoor (EU) 01.00 with update 01.03"},
        {"game copied over the update, its param.sfo kept",
         [](const fs::path& g, const fs::path&) {
             test::write_game_with_update(g, Region::US);
             // Written second so that it replaces the param.sfo already there. The folder then
             // names the update's version and category, yet must still count as game with update,
             // so the kind cannot rest on param.sfo alone.
             test::write_param_sfo(g, US_TITLE_ID, UPDATE_VERSION, UPDATE_CATEGORY);
         },
         false, FolderKind::GameWithUpdate, "Quillmoor (US) 01.00 with update 01.03"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        // Names that are not ASCII must survive the trip to the file system.
        const fs::path game = dir / "Spiele \xC3\xBC \xE6\x97\xA5\xE6\x9C\xAC" / "game";
        const fs::path update = dir / "update";
        c.make(game, update);
        // An extra file that the check does not need must not add a problem or change the kind.
        write_bytes(game / "sce_sys" / "trophy" / "trophy00.trp", "irrelevant here");
        // Without an update folder the function gets nullopt, not a path that does not exist. The
        // two differ: only nullopt can lead to the line asking for the update's folder.
        const FolderStatus status = folder_status(game, c.with_update ? std::optional(update) : std::nullopt);
        EXPECT_EQ(status.text, c.summary);
        EXPECT_TRUE(status.complete);
        const GameCheck check = inspect_folder(game);
        EXPECT_EQ(check.kind, c.game_kind);
        EXPECT_TRUE(check.problems.empty()) << joined(check.problems);
        if (c.with_update) {
            // The update folder on its own is recognised as an update, without knowing the game
            // folder beside it.
            EXPECT_EQ(inspect_folder(update).kind, FolderKind::UpdateOnly);
        }
    }
}

// One change to otherwise complete folders, and the exact lines that follow.
TEST(GameFiles, StatusLines) {
    using Make = std::function<void(const fs::path&, const fs::path&)>;
    const Make us_pair = [](const fs::path& g, const fs::path& u) {
        test::write_game(g, Region::US);
        test::write_update(u, Region::US);
    };
    const Make eu_pair = [](const fs::path& g, const fs::path& u) {
        test::write_game(g, Region::EU);
        test::write_update(u, Region::EU);
    };
    // Runs two steps in order on the same folders, normally a complete pair and then the change
    // under test. The inner function captures copies, since first and second are parameters that
    // are gone once then returns.
    const auto then = [](Make first, Make second) {
        return [first, second](const fs::path& g, const fs::path& u) { first(g, u), second(g, u); };
    };
    const struct {
        const char* name;
        Make make;
        bool with_update;
        // The lines expected, in order and without their line breaks. An empty list means the
        // setup must be complete.
        std::vector<std::string> lines;
    } cases[] = {
        // What a folder is.
        {"empty game folder", [](const fs::path& g, const fs::path&) { fs::create_directories(g); }, false,
         {"Game folder: no game files"}},
        {"game folder that does not exist, nor the update folder", [](const fs::path&, const fs::path&) {}, true,
         {"Game folder: no game files"}},
        {"eboot.bin without param.sfo, and no archives",
         [](const fs::path& g, const fs::path&) { test::write_executable(g / "eboot.bin"); }, false,
         {"Game folder: sce_sys\\param.sfo is missing"}},
        {"param.sfo that is a folder",
         [](const fs::path& g, const fs::path&) {
             // Something with the right name exists, but it is not a file, so it is reported as
             // missing and not as unreadable.
             fs::create_directories(g / "sce_sys" / "param.sfo");
             test::write_executable(g / "eboot.bin");
         },
         false, {"Game folder: sce_sys\\param.sfo is missing"}},
        {"param.sfo of 19 bytes",
         [](const fs::path& g, const fs::path&) {
             // One byte less than the 20-byte header, so the header cannot be read in full. The
             // file exists, which makes it not readable instead of missing.
             write_bytes(g / "sce_sys" / "param.sfo", test::game_sfo(US_TITLE_ID, "01.00", "gd").substr(0, 19));
         },
         false, {"Game folder: sce_sys\\param.sfo is not readable"}},
        {"param.sfo whose first byte is not 00",
         then(us_pair,
              [](const fs::path& g, const fs::path&) {
                  std::string sfo = test::game_sfo(US_TITLE_ID, "01.00", "gd");
                  // Only the first byte of the signature changes. The rest still holds the right
                  // title, version and category, and none of that may be used.
                  sfo[0] = 'P';
                  write_bytes(g / "sce_sys" / "param.sfo", sfo);
              }),
         true, {"Game folder: sce_sys\\param.sfo is not readable"}},
        {"param.sfo whose last key has no NUL, TITLE_ID before it",
         then(us_pair,
              [](const fs::path& g, const fs::path&) {
                  std::string sfo = test::sfo_bytes({test::sfo_text("TITLE_ID", "CUSA90001"), test::sfo_u32("X", 0)});
                  sfo += "LAST";
                  // Points the second entry's key at the four bytes just added. Key offsets count
                  // from the key table, which starts after the 20-byte header and two 16-byte
                  // entries, at 52, so the offset is the size minus 4 minus 52. The file ends
                  // right after LAST, so no NUL closes the key. The whole file is refused,
                  // although TITLE_ID comes before the bad entry.
                  test::put_u16(sfo, test::sfo_index_entry(1), static_cast<uint16_t>(sfo.size() - 4 - (20 + 32)));
                  write_bytes(g / "sce_sys" / "param.sfo", sfo);
              }),
         true, {"Game folder: sce_sys\\param.sfo is not readable"}},
        {"param.sfo far larger than any real one",
         then(us_pair,
              [](const fs::path& g, const fs::path&) { fs::resize_file(g / "sce_sys" / "param.sfo", 3u << 20); }),
         true, {"Game folder: sce_sys\\param.sfo is not readable"}},
        {"another title", then(us_pair, [](const fs::path& g, const fs::path&) { test::write_param_sfo(g, "CUSA00001", "01.00", "gd"); }),
         true, {"Game folder: " + NOT_QUILLMOOR}},
        {"version 01.00 with the update's category",
         then(us_pair, [](const fs::path& g, const fs::path&) { test::write_param_sfo(g, US_TITLE_ID, "01.00", "gp"); }),
         true, {"Game folder: " + NOT_QUILLMOOR}},

        // The update folder, by what the game folder holds.
        {"no update folder", us_pair, false, {"Update 01.03: choose its folder"}},
        {"update folder that is empty",
         [](const fs::path& g, const fs::path& u) {
             test::write_game(g, Region::US);
             // An update folder that was given but is empty gets its own line, different from the
             // one shown when no folder was given.
             fs::create_directories(u);
         },
         true, {"Update folder: no game files"}},
        {"update folder holding the game",
         [](const fs::path& g, const fs::path& u) {
             test::write_game(g, Region::US);
             // The game folder is complete here, so the one line is about the wrong content of the
             // update folder. The next case expects the same line when that content already
             // includes the update.
             test::write_game(u, Region::US);
         },
         true, {"Update folder: holds the game. Choose update 01.03 here"}},
        {"update folder holding the game with the update",
         [](const fs::path& g, const fs::path& u) {
             test::write_game(g, Region::US);
             test::write_game_with_update(u, Region::US);
         },
         true, {"Update folder: holds the game. Choose update 01.03 here"}},
        {"update folder with eboot.bin alone",
         [](const fs::path& g, const fs::path& u) {
             test::write_game(g, Region::US);
             test::write_executable(u / "eboot.bin");
         },
         true, {"Update folder: sce_sys\\param.sfo is missing"}},
        {"game folder holding the update; the update folder is not looked at",
         [](const fs::path& g, const fs::path& u) {
             test::write_update(g, Region::US);
             // Checked by itself, this folder would give the line about a missing param.sfo, as in
             // the case before. That line must not appear while the game folder holds the wrong
             // thing.
             test::write_executable(u / "eboot.bin");
         },
         true, {"Game folder: holds update 01.03. Choose version 01.00 here"}},
        {"update already in the game folder, update folder given too",
         [](const fs::path& g, const fs::path& u) {
             test::write_game_with_update(g, Region::US);
             // The update folder is complete and of the right region, and is still refused because
             // the game folder needs no second update.
             test::write_update(u, Region::US);
         },
         true, {"Update folder: leave it empty (the game folder already holds the update)"}},
        {"update's eboot.bin in the game folder without velko_bootp.psarc: still the plain game",
         then(us_pair,
              [](const fs::path& g, const fs::path&) {
                  // The update's eboot.bin and velko_bootp.psarc must both be there before a
                  // folder counts as game with update. This case has only the first and the next
                  // only the second, and both still ask for the update's folder.
                  test::write_executable(g / "eboot.bin", test::SELF_SIGNATURE, UPDATE_EBOOT_SIZE);
              }),
         false, {"Update 01.03: choose its folder"}},
        {"velko_bootp.psarc in the game folder with the game's eboot.bin: still the plain game",
         then(us_pair, [](const fs::path& g, const fs::path&) { write_sparse(g / "velko_bootp.psarc", 547745304); }),
         false, {"Update 01.03: choose its folder"}},

        // Regions.
        {"US game with the EU update",
         [](const fs::path& g, const fs::path& u) {
             test::write_game(g, Region::US);
             // Both folders are complete in themselves, so only comparing their regions can find
             // this problem.
             test::write_update(u, Region::EU);
         },
         true, {"Update folder: the EU release's update. The game folder holds the US release"}},
        {"US 01.02 as the update of the EU game",
         then(eu_pair, [](const fs::path&, const fs::path& u) { test::write_param_sfo(u, US_TITLE_ID, "01.02", "gp"); }),
         true,
         {"Update folder: " + NOT_QUILLMOOR,
          "Update folder: the US release's update. The game folder holds the EU release"}},
        {"another title as the update folder",
         then(eu_pair, [](const fs::path&, const fs::path& u) { test::write_param_sfo(u, "CUSA12345", "01.03", "gp"); }),
         true, {"Update folder: " + NOT_QUILLMOOR}},

        // Executables, by their first four bytes.
        {"eboot.bin of two bytes", then(us_pair, [](const fs::path& g, const fs::path&) { write_bytes(g / "eboot.bin", "\x4F\x15"); }),
         true, {"Game folder: eboot.bin is missing"}},
        {"eboot.bin that is a folder",
         then(us_pair,
              [](const fs::path& g, const fs::path&) {
                  // The file has to go first, because a folder cannot be created under a name that
                  // a file already has.
                  fs::remove(g / "eboot.bin");
                  fs::create_directories(g / "eboot.bin");
              }),
         true, {"Game folder: eboot.bin is missing"}},
        {"encrypted libc.prx",
         then(us_pair,
              [](const fs::path& g, const fs::path&) {
                  // All four bytes can be read but they are not an accepted signature, so the line
                  // says not decrypted. The two-byte file and the folder in the cases above count
                  // as missing instead.
                  test::write_executable(g / "sce_module" / "libc.prx", std::string_view("\x4F\x15\x3D\x1C", 4));
              }),
         true, {"Game folder: sce_module/libc.prx is not a decrypted executable"}},
        {"update without libSceFios2.prx",
         then(us_pair, [](const fs::path&, const fs::path& u) { fs::remove(u / "sce_module" / "libSceFios2.prx"); }),
         true, {"Update folder: sce_module/libSceFios2.prx is missing"}},

        // Archives, by their sizes.
        {"US archive one byte short",
         then(us_pair, [](const fs::path& g, const fs::path&) { fs::resize_file(g / "velko_002.psarc", 5743801246); }),
         true, {"Game folder: velko_002.psarc: 5743801246 bytes, expected 5743801247"}},
        {"US archive of 0 bytes",
         then(us_pair, [](const fs::path& g, const fs::path&) { fs::resize_file(g / "velko_001.psarc", 0); }),
         true, {"Game folder: velko_001.psarc: 0 bytes, expected 6216761600"}},
        {"US update archive one byte long",
         then(us_pair, [](const fs::path&, const fs::path& u) { fs::resize_file(u / "velko_enup.psarc", 485214); }),
         true, {"Update folder: velko_enup.psarc: 485214 bytes, expected 485213"}},
        {"EU archive of 0 bytes",
         then(eu_pair, [](const fs::path& g, const fs::path&) { fs::resize_file(g / "velko_003.psarc", 0); }),
         true, {"Game folder: velko_003.psarc is empty (0 bytes)"}},
        {"EU archive of any other size",
         then(eu_pair, [](const fs::path& g, const fs::path&) { fs::resize_file(g / "velko_003.psarc", 1); }),
         true, {}},
        {"update archive missing from a game with the update",
         [](const fs::path& g, const fs::path&) {
             test::write_game_with_update(g, Region::US);
             // Once a game folder is recognised as holding the update, it must hold the update's
             // archives too, and a lost one is reported against the game folder.
             fs::remove(g / "velko_frcp.psarc");
         },
         false, {"Game folder: velko_frcp.psarc is missing"}},

        // Languages of the EU release.
        {"EU update without any language archive",
         then(eu_pair,
              [](const fs::path&, const fs::path& u) {
                  fs::remove(u / "velko_enep.psarc");
                  fs::remove(u / "velko_frfp.psarc");
              }),
         true, {"Update folder: no language archive (velko_<language>p.psarc, e.g. velko_enep.psarc)"}},
        {"EU game whose only language archives are the update's",
         then(eu_pair,
              [](const fs::path& g, const fs::path&) {
                  fs::remove(g / "velko_ene.psarc");
                  // After this the folder has a language archive only under a name ending in p.
                  // The game's own archives have no such ending, so it does not count and the line
                  // about languages appears.
                  fs::rename(g / "velko_frf.psarc", g / "velko_frfp.psarc");
              }),
         true, {"Game folder: no language archive (velko_<language>.psarc, e.g. velko_ene.psarc)"}},

        // Every kind of problem at once comes in a fixed order.
        {"order of the lines",
         [](const fs::path& g, const fs::path&) {
             test::write_game(g, Region::EU);
             fs::remove(g / "velko_ene.psarc");
             fs::remove(g / "velko_frf.psarc");
             fs::remove(g / "velko_boot.psarc");
             fs::resize_file(g / "velko_001.psarc", 0);
             write_bytes(g / "sce_module" / "libc.prx", "PK\x03\x04");
             // Removed last but reported second. The lines come as language, executables, archives
             // and then the update, whatever order the damage was done in.
             fs::remove(g / "eboot.bin");
         },
         false,
         {"Game folder: no language archive (velko_<language>.psarc, e.g. velko_ene.psarc)",
          "Game folder: eboot.bin is missing", "Game folder: sce_module/libc.prx is not a decrypted executable",
          "Game folder: velko_001.psarc is empty (0 bytes)", "Game folder: velko_boot.psarc is missing",
          "Update 01.03: choose its folder"}},
        {"problems in both folders",
         then(us_pair,
              [](const fs::path& g, const fs::path& u) {
                  fs::remove(g / "velko_003.psarc");
                  fs::remove(u / "velko_003p.psarc");
                  // An empty eboot.bin counts as missing. It is written after the archive is
                  // removed yet listed before it, and the game folder's line comes ahead of both.
                  write_bytes(u / "eboot.bin", "");
              }),
         true,
         {"Game folder: velko_003.psarc is missing", "Update folder: eboot.bin is missing",
          "Update folder: velko_003p.psarc is missing"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const fs::path game = dir / "game";
        const fs::path update = dir / "update";
        c.make(game, update);
        const FolderStatus status = folder_status(game, c.with_update ? std::optional(update) : std::nullopt);
        // No text is compared for a complete setup; the status text is only printed if the check
        // fails.
        if (c.lines.empty()) {
            EXPECT_TRUE(status.complete) << status.text;
            continue;
        }
        // Compares the whole text, so an extra line, a lost one or a changed order fails as well.
        EXPECT_EQ(status.text, joined(c.lines));
        EXPECT_FALSE(status.complete);
    }
}

TEST(GameFiles, KindAndRegion) {
    test::TempDir dir;
    test::write_param_sfo(dir / "us-0102", US_TITLE_ID, "01.02", "gp");
    const GameCheck other_version = inspect_folder(dir / "us-0102");
    EXPECT_EQ(other_version.kind, FolderKind::NotRecognised);
    // An unknown version does not erase the region, because the title id alone gives it. That is
    // how the US 01.02 case above gets two lines, one for the version and one for the region.
    EXPECT_EQ(other_version.region, Region::US);  // kept for the region line
    test::write_param_sfo(dir / "other", "CUSA00001", "01.00", "gd");
    // A foreign title has no region, and its readable version and category do not change that.
    EXPECT_EQ(inspect_folder(dir / "other").region, Region::None);
    test::write_update(dir / "eu-update", Region::EU);
    const GameCheck eu_update = inspect_folder(dir / "eu-update");
    EXPECT_EQ(eu_update.kind, FolderKind::UpdateOnly);
    EXPECT_EQ(eu_update.region, Region::EU);
    EXPECT_EQ(inspect_folder(dir / "missing").kind, FolderKind::NoGameFiles);
    EXPECT_EQ(region_name(Region::None), "");
}

// Each case lists the files in a folder, the ending to look for and the expected pairs of language
// number and code. The result follows language numbers, not the order of the files: with zhc, ger,
// frf, esl and ess it is 1, 2, 4, 18. Languages with two codes appear once, so esl is reported and
// ess is not.
TEST(GameFiles, LanguagesPresent) {
    using Found = std::vector<std::pair<size_t, std::string>>;
    const struct {
        std::vector<const char*> files;
        const char* suffix;
        Found found;
    } cases[] = {
        {{}, "", {}},
        {{"velko_ene.psarc", "velko_enu.psarc"}, "", {{0, "enu"}}},  // the first code is preferred
        {{"velko_ene.psarc"}, "", {{0, "ene"}}},
        {{"velko_zhc.psarc", "velko_ger.psarc", "velko_frf.psarc", "velko_esl.psarc", "velko_ess.psarc"},
         "",
         {{1, "esl"}, {2, "frf"}, {4, "ger"}, {18, "zhc"}}},
        {{"velko_gerp.psarc", "velko_ita.psarc"}, "p", {{4, "ger"}}},
        {{"velko_gerp.psarc", "velko_ita.psarc"}, "", {{5, "ita"}}},
        {{"velko_xyz.psarc", "velko_enu.psarc.bak", "velko_en.psarc"}, "", {}},
    };
    for (const auto& c : cases) {
        test::TempDir dir;
        // Empty files are enough, because this function goes by names. Sizes are judged elsewhere,
        // as the status cases show.
        for (const char* file : c.files) write_sparse(dir / file, 0);
        Found found;
        // The ending must match exactly: with p, velko_gerp.psarc gives language 4 and
        // velko_ita.psarc is ignored, and with no ending it is the other way round.
        for (const LanguageFound& f : languages_present(dir.path(), c.suffix))
            found.emplace_back(f.language, std::string(f.code));
        EXPECT_EQ(found, c.found) << (c.files.empty() ? "(none)" : c.files[0]);
    }
    // A folder that does not exist gives an empty list and no exception.
    EXPECT_TRUE(languages_present(path_from_utf8("no such folder"), "").empty());
}

// Other people's param.sfo files in a game or update folder: none of them is
// this game, and the unreadable ones are told apart from the foreign ones.
TEST(GameFiles, RealParamSfoFiles) {
    const fs::path real = real_dir();
    QMR_REQUIRE_REAL_DATA(real);
    const struct {
        const char* file;
        // Null stands for the usual line about a foreign title. Only files that must be unreadable
        // carry a text of their own.
        const char* problem;
    } cases[] = {
        {"ps4-homebrew-openorbis-trophies-sample-param.sfo", nullptr},
        {"ps4-sdk-openorbis-self-template-param.sfo", nullptr},
        {"ps4-sdk-openorbis-default-param.sfo", nullptr},
        {"ps4-homebrew-orbisdev-sample-param.sfo", nullptr},
        {"ps3-homebrew-gaiamanager-param.sfo", nullptr},
        {"ps3-homebrew-syobonaction-psl1ght-param.sfo", nullptr},
        {"ps3-tooltest-ps3iso-disc-param.sfo", nullptr},
        {"ps3-tooltest-ps3iso-variable-key-param.sfo", nullptr},
        {"ps3-tooltest-ps3iso-bad-key-param.sfo", nullptr},
        {"ps3-tooltest-ps3iso-truncated-param.sfo", "sce_sys\\param.sfo is not readable"},
        {"ps3-tooltest-ps3iso-broken-magic-param.sfo", "sce_sys\\param.sfo is not readable"},
        {"ps4-homebrew-openorbis-trophies-sample-trophy00.trp", "sce_sys\\param.sfo is not readable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string problem = c.problem ? c.problem : NOT_QUILLMOOR;
        test::TempDir dir;
        const fs::path game = dir / "game";
        const fs::path update = dir / "update";
        write_bytes(game / "sce_sys" / "param.sfo", test::read_file(real / c.file));
        // With the executables in place, the param.sfo is what decides the result.
        test::write_executables(game);
        // The update folder does not exist at this point. Only the game folder's line may appear,
        // since a game folder that is not recognised ends the check.
        EXPECT_EQ(folder_status(game, update).text, "Game folder: " + problem);
        EXPECT_EQ(inspect_folder(game).kind, FolderKind::NotRecognised);

        // Moves the same content over to be the update and frees the name game for a complete US
        // game. The same param.sfo must then give the same problem, now reported for the update
        // folder.
        fs::rename(game, update);
        test::write_game(game, Region::US);
        EXPECT_EQ(folder_status(game, update).text, "Update folder: " + problem);
    }
}

// The same real files with this game's title id patched in (same length, so
// the layout is untouched): the version and category rules then decide.
TEST(GameFiles, RealParamSfoFilesWithThisTitle) {
    const fs::path real = real_dir();
    QMR_REQUIRE_REAL_DATA(real);
    // Both ids have nine characters, as in BREWXXXXX and CUSA90001, so the replacement moves no
    // offset in the file.
    const auto patched = [&](const char* file, std::string_view from, std::string_view to) {
        std::string bytes = test::read_file(real / file);
        const size_t at = bytes.rfind(from);  // the title id comes after the content id
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns
        // nothing. The condition below then keeps replace from throwing when the id was not found.
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos) bytes.replace(at, from.size(), to);
        return bytes;
    };
    test::TempDir dir;
    const fs::path game = dir / "game";
    const fs::path update = dir / "update";
    // Start from a complete pair and overwrite one param.sfo at a time. The first change leaves
    // the setup complete, so the second alone explains the two lines at the end.
    test::write_game(game, Region::US);
    test::write_update(update, Region::US);

    // 01.00, category gd: the game itself.
    write_bytes(game / "sce_sys" / "param.sfo", patched("ps4-sdk-openorbis-default-param.sfo", "BREWXXXXX", US_TITLE_ID));
    EXPECT_EQ(folder_status(game, update).text, "Quillmoor (US) 01.00 with update 01.03");

    // Category gde fills its slot and is not gd: the EU title, but not a version we run.
    write_bytes(update / "sce_sys" / "param.sfo",
                patched("ps4-homebrew-orbisdev-sample-param.sfo", "BIGB00004", EU_TITLE_ID));
    // The title id still gives the EU region although the folder is not recognised, so the
    // mismatch with the US game is reported as a second line.
    EXPECT_EQ(folder_status(game, update).text,
              "Update folder: " + NOT_QUILLMOOR +
                  "\nUpdate folder: the EU release's update. The game folder holds the US release");
}

#ifdef _WIN32
// Folders may come as extended-length paths, where / is no separator.
TEST(GameFiles, ExtendedLengthPath) {
    test::TempDir dir;
    test::write_game(dir / "game", Region::US);
    // The prefix turns off the usual path clean-up in Windows, so what follows must already be
    // absolute. Names such as sce_module/libc.prx have to be joined with a backslash here, or the
    // files would be reported as missing.
    const fs::path extended(L"\\\\?\\" + fs::absolute(dir / "game").native());
    const GameCheck check = inspect_folder(extended);
    EXPECT_EQ(check.kind, FolderKind::BaseGame);
    EXPECT_TRUE(check.problems.empty()) << joined(check.problems);
}
#endif

}  // namespace
}  // namespace qmr
