// Prints the tunables it runs with, "exec" when its process was started with
// huge pages asked for (the environment block the last exec gave it, which
// setenv does not change), then its arguments, one per line.
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char *argv[])
{
    std::string ambiente;
    if (FILE *file = std::fopen("/proc/self/environ", "rb")) {
        char blocco[4096];
        size_t letti = 0;
        while ((letti = std::fread(blocco, 1, sizeof blocco, file)) > 0)
            ambiente.append(blocco, letti);
        std::fclose(file);
    }
    const char *tunables = std::getenv("GLIBC_TUNABLES");
    std::printf("%s\n", tunables ? tunables : "(none)");
    // The C library may cut the block's tunables at their separators while it
    // reads them, so look for the entry anywhere in it.
    if (ambiente.find("glibc.malloc.hugetlb=1") != std::string::npos)
        std::printf("exec\n");
    for (int i = 1; i < argc; ++i)
        std::printf("%s\n", argv[i]);
    return 0;
}
