// Times CheckWord over the words of a text file (words split at white space).
// Usage: bench_spelling TEXT [ROUNDS]; the dictionary files are found by bare
// name (program folder, then current folder).
#include "spelling.h"
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: bench_spelling TEXT [ROUNDS]\n");
        return 2;
    }
    int rounds = argc > 2 ? atoi(argv[2]) : 1;
    if (rounds < 1)
        rounds = 1;
    FILE* f = fopen(argv[1], "rb");
    if (!f) {
        fprintf(stderr, "bench_spelling: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<char> text;
    char chunk[65536];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0)
        text.insert(text.end(), chunk, chunk + n);
    fclose(f);
    text.push_back(0);

    std::vector<char*> words;
    for (char* p = text.data(); *p;) {
        while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')
            *p++ = 0;
        if (!*p)
            break;
        words.push_back(p);
        while (*p && *p != ' ' && *p != '\t' && *p != '\r' && *p != '\n')
            p++;
    }

    LARGE_INTEGER frequency, start, stop;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    if (!OpenSpelling()) {
        fprintf(stderr, "bench_spelling: SPELL.dic, spell.tab or ram.dic missing or broken\n");
        return 1;
    }
    QueryPerformanceCounter(&stop);
    double openSeconds = (double)(stop.QuadPart - start.QuadPart) / frequency.QuadPart;

    long unknown = 0;
    QueryPerformanceCounter(&start);
    for (int r = 0; r < rounds; r++)
        for (char* word : words)
            if (!CheckWord(word))
                unknown++;
    QueryPerformanceCounter(&stop);
    double seconds = (double)(stop.QuadPart - start.QuadPart) / frequency.QuadPart;
    long checked = (long)words.size() * rounds;

    // The same decisions without the wait cursor that CheckWord shows and
    // takes back for every word (each a round trip to the window system).
    QueryPerformanceCounter(&start);
    for (int r = 0; r < rounds; r++)
        for (char* word : words)
            CheckWordSteps(word);
    QueryPerformanceCounter(&stop);
    double bareSeconds = (double)(stop.QuadPart - start.QuadPart) / frequency.QuadPart;
    CloseSpelling();

    printf("words %ld\nunknown %ld\nopen_seconds %.6f\ncheck_seconds %.6f\n"
           "words_per_second %.0f\nwords_per_second_without_cursor %.0f\n",
           checked, unknown / rounds, openSeconds, seconds, seconds > 0 ? checked / seconds : 0.0,
           bareSeconds > 0 ? checked / bareSeconds : 0.0);
    return 0;
}
