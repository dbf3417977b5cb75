// Stands in for a companion program in the menu's tests. Each start appends a line to the file
// "starts" in the directory named by QUIZ_STAND_IN_RECORD, saying how many arguments it got; it
// then waits until a file "release" appears there (at most half a minute), so that a test can
// tell that the quiz did not wait for it, and appends a line to "ends".
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

int main(int argc, char*[]) {
    const char* record = std::getenv("QUIZ_STAND_IN_RECORD");
    if (record == nullptr) {
        return 1;
    }
    const std::filesystem::path directory(record);
    std::ofstream(directory / "starts", std::ios::app)
        << "started with " << argc - 1 << " arguments\n";

    using namespace std::chrono_literals;
    const auto giveUp = std::chrono::steady_clock::now() + 30s;
    while (!std::filesystem::exists(directory / "release") &&
           std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(20ms);
    }
    std::ofstream(directory / "ends", std::ios::app) << "ended\n";
    return 0;
}
