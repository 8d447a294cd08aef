#include <csignal>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/data_file.h"
#include "engine/core/temp_folder.h"
#include "engine/platform/files.h"
#include "game/foundation/game_engine.h"
#include "game/foundation/game_engine_property_list.h"
#include "game/game_test.h"

namespace fw {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 60s;
constexpr auto kPollInterval = 100ms;
/// Long enough for the play time to count a whole second.
constexpr auto kPlayTime = 1500ms;

/// What a window manager sends when the close button is pressed.
constexpr const char* kCloseWindow = R"(import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
class Message(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("padding", ctypes.c_long * 12)]
display = x.XOpenDisplay(None)
message = Message(type=33, window=int(sys.argv[1]), format=32)
message.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
message.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
sys.exit(x.XSendEvent(display, message.window, 0, 0, ctypes.byref(message)) == 0 or x.XFlush(display) == 0)
)";

bool IsOnPath(const std::string& program) {
    return std::system(("command -v " + program + " > /dev/null").c_str()) == 0;
}

/// Starts a program with its output in `log`, the variables `settings` (NAME=VALUE) in place of the same ones of
/// this process and, given one, a pipe's end as its descriptor 3.
pid_t Spawn(const std::vector<std::string>& arguments, const std::filesystem::path& log,
            std::vector<std::string> settings = {}, int descriptor3 = -1) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    if (descriptor3 >= 0) posix_spawn_file_actions_adddup2(&actions, descriptor3, 3);

    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> environment;
    for (std::string& setting : settings) environment.push_back(setting.data());
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view name = std::string_view(*variable).substr(0, std::string_view(*variable).find('='));
        const auto isSetting = [&](const std::string& setting) { return setting.starts_with(std::string(name) + "="); };
        if (std::ranges::none_of(settings, isSetting)) environment.push_back(*variable);
    }
    environment.push_back(nullptr);

    pid_t child = -1;
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    EXPECT_EQ(error, 0) << arguments[0];
    return error == 0 ? child : -1;
}

/// The file system's number for the file, 0 when there is none.
ino_t FileNumber(const std::filesystem::path& file) {
    struct stat status {};
    return stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

std::string OutputOf(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    for (int byte; (byte = fgetc(pipe)) != EOF;) output += char(byte);
    pclose(pipe);
    return output;
}

/// A screen of its own for the game's window, as a desktop has.
class VirtualScreen {
public:
    explicit VirtualScreen(const std::filesystem::path& log) {
        int ends[2];
        if (pipe(ends) != 0) return;
        server =
            Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1280x720x24", "-nolisten", "tcp"}, log, {}, ends[1]);
        close(ends[1]);
        std::string number;
        for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) number += digit;
        close(ends[0]);
        if (!number.empty()) name = ":" + number;
    }
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;
    ~VirtualScreen() {
        if (server <= 0) return;
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }

    std::string name;  // empty when the server did not start

private:
    pid_t server = -1;
};

/// The game itself in a window, quit the two ways a desktop quits it.
class DesktopQuitTest : public GameTest {
protected:
    enum class Quit { CloseButton, Terminate };

    void SetUp() override {
        for (const char* program : {"Xvfb", "xdotool", "python3"})
            if (!IsOnPath(program)) GTEST_SKIP() << program << " is not installed";
        ASSERT_FALSE(screen.emplace(Log()).name.empty()) << ReadFile(Log()).value_or("");
        WriteFileAtomically(FilesFolder() / "close_window.py", kCloseWindow);
    }

    std::filesystem::path Log() const { return FilesFolder() / "desktop.log"; }
    std::filesystem::path StorageFile() const { return gameFiles.Path() / "gameData.plist"; }

    /// Plays until this run's boot has saved the storage and a little more, then quits and answers the exit status.
    int Play(Quit quit) {
        const ino_t numberBefore = FileNumber(StorageFile());
        // The window's and the graphics driver's libraries keep a little memory to the end, which is not ours to free.
        const char* sanitizing = std::getenv("ASAN_OPTIONS");
        const pid_t game = Spawn(
            {(ProgramFolder() / "freewheel").string(), "--data-dir", gameFiles.Path()}, Log(),
            {"DISPLAY=" + screen->name,
             fmt::format("ASAN_OPTIONS={}{}detect_leaks=0", sanitizing ? sanitizing : "", sanitizing ? ":" : "")});
        const std::string onScreen = "DISPLAY=" + screen->name + " ";
        const std::string window = WaitFor(game, [&] {
            const std::string found = OutputOf(onScreen + "xdotool search --name '^Freewheel$'");
            return found.substr(0, found.find('\n'));
        });
        // Each save puts a new file in place of the old one.
        const auto isSavedAnew = [&] { return FileNumber(StorageFile()) != numberBefore ? "saved" : ""; };
        if (window.empty() || WaitFor(game, isSavedAnew).empty()) return -1;
        std::this_thread::sleep_for(kPlayTime);

        if (quit == Quit::Terminate)
            kill(game, SIGTERM);
        else
            EXPECT_EQ(std::system(fmt::format("{}python3 '{}' {}", onScreen,
                                              (FilesFolder() / "close_window.py").string(), window)
                                      .c_str()),
                      0);
        return ExitStatus(game);
    }

    /// A game that does not quit is killed, and its status tells so.
    int ExitStatus(pid_t game) {
        int status = 0;
        for (auto waited = 0ms; waitpid(game, &status, WNOHANG) == 0; waited += kPollInterval) {
            if (waited >= kPatience) {
                kill(game, SIGKILL);
                waitpid(game, nullptr, 0);
                ADD_FAILURE() << "the game did not quit\n" << ReadFile(Log()).value_or("");
                return -1;
            }
            std::this_thread::sleep_for(kPollInterval);
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    /// Polls until `answer` gives a text; a game that ends or takes too long fails the test.
    std::string WaitFor(pid_t game, const std::function<std::string()>& answer) {
        for (auto waited = 0ms; waited < kPatience; waited += kPollInterval) {
            if (std::string text = answer(); !text.empty()) return text;
            if (waitpid(game, nullptr, WNOHANG) != 0) {  // reaped, and not to be signalled
                ADD_FAILURE() << "the game ended early\n" << ReadFile(Log()).value_or("");
                return {};
            }
            std::this_thread::sleep_for(kPollInterval);
        }
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        ADD_FAILURE() << "the game did not get that far\n" << ReadFile(Log()).value_or("");
        return {};
    }

    GameEnginePropertyList OnDisk() const {
        GameEnginePropertyList list;
        EXPECT_EQ(list.LoadFromFile(StorageFile(), GameEngine::buildConfiguration().storageKey),
                  GameEnginePropertyList::Intake::Whole);
        return list;
    }

    TempFolder gameFiles;
    std::optional<VirtualScreen> screen;
};

TEST_F(DesktopQuitTest, WhatIsStoredOnTheWayOutIsThereOnTheNextStart) {
    ASSERT_EQ(Play(Quit::CloseButton), 0);
    const GameEnginePropertyList first = OnDisk();
    const int firstPlayTime = first.getInt("PlayTimeSeconds", 0);
    EXPECT_GE(firstPlayTime, 1) << "counted and saved only on the way out";

    ASSERT_EQ(Play(Quit::Terminate), 0);
    const GameEnginePropertyList second = OnDisk();
    EXPECT_GE(second.getInt("PlayTimeSeconds", 0), firstPlayTime + 1) << "the second run went on from the first";
    EXPECT_EQ(second.getDate("InstallDate", {}), first.getDate("InstallDate", {}));
    const std::string output = ReadFile(Log()).value_or("");
    EXPECT_EQ(output.find("Version upgrade"), output.rfind("Version upgrade")) << "only the first start is new";
}

}  // namespace
}  // namespace fw
