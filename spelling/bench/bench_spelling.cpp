// Times CheckWord over the words of a text file (words split at white space),
// ROUNDS times over. The first round reads the dictionary parts the words
// need from disk; the later rounds find them kept.
// Usage: bench_spelling TEXT [ROUNDS]; the dictionary files are found by bare
// name (program folder, then current folder).
#include "spelling.h"
#include "bench_timing.h"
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
        while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == '\f')
            *p++ = 0;
        if (!*p)
            break;
        words.push_back(p);
        while (*p && *p != ' ' && *p != '\t' && *p != '\r' && *p != '\n' && *p != '\f')
            p++;
    }

    // The programs that check words have their windows up: connect to the
    // display (the first call into the window system costs a great deal
    // more than any later one) before the timing starts.
    SetCursor(LoadCursor(0, IDC_ARROW));

    LARGE_INTEGER start, opened, firstRound, stop;
    QueryPerformanceCounter(&start);
    if (!OpenSpelling()) {
        fprintf(stderr, "bench_spelling: SPELL.dic, spell.tab or ram.dic missing or broken\n");
        return 1;
    }
    QueryPerformanceCounter(&opened);

    long unknown = 0;
    for (char* word : words)
        if (!CheckWord(word))
            unknown++;
    QueryPerformanceCounter(&firstRound);
    for (int r = 1; r < rounds; r++)
        for (char* word : words)
            CheckWord(word);
    QueryPerformanceCounter(&stop);
    CloseSpelling();

    long count = (long)words.size();
    printf("words %ld\nrounds %d\nunknown %ld\nopen_seconds %.6f\n", count, rounds, unknown,
           Seconds(start, opened));
    printf("first_round_words_per_second %.0f\n", Rate(count, Seconds(opened, firstRound)));
    printf("later_rounds_words_per_second %.0f\n",
           rounds > 1 ? Rate(count * (rounds - 1), Seconds(firstRound, stop)) : 0.0);
    printf("words_per_second %.0f\n", Rate(count * rounds, Seconds(opened, stop)));
    return 0;
}
