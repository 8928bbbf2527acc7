// Test helper started by the process tests: writes its arguments after the first one, each
// followed by a zero byte, to the file named by the first argument. KOLVEX_HELPER_SLEEP_MS
// delays the writing; the file appears complete (written beside it and renamed).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 3;
    if (const char* sleep = std::getenv("KOLVEX_HELPER_SLEEP_MS"))
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(sleep)));
    const std::string target = argv[1];
    const std::string temp = target + ".part";
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out)
        return 4;
    for (int i = 2; i < argc; ++i)
        std::fwrite(argv[i], 1, std::strlen(argv[i]) + 1, out);
    std::fclose(out);
    return std::rename(temp.c_str(), target.c_str()) == 0 ? 0 : 5;
}
