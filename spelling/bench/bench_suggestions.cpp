// Suggestions of SuggestWords for a list of misspellings, and their rate.
// Each line of PAIRS is a misspelling and, after a space, its correction.
// The pairs whose misspelling CheckWord rejects and whose correction it
// accepts are kept; SuggestWords runs over their misspellings ROUNDS times.
// Prints one line per kept pair ("pair MISSPELLING CORRECTION COUNT WORDS...",
// the suggestions of the first round), then the figures.
// Usage: bench_suggestions PAIRS [ROUNDS]; the dictionary files are found by
// bare name (program folder, then current folder).
#include "spelling.h"
#include "bench_timing.h"
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: bench_suggestions PAIRS [ROUNDS]\n");
        return 2;
    }
    int rounds = argc > 2 ? atoi(argv[2]) : 1;
    if (rounds < 1)
        rounds = 1;
    FILE* f = fopen(argv[1], "rb");
    if (!f) {
        fprintf(stderr, "bench_suggestions: cannot read %s\n", argv[1]);
        return 1;
    }
    std::vector<std::string> misspellings, corrections;
    char line[1024];
    while (fgets(line, sizeof line, f)) {
        char* space = strchr(line, ' ');
        if (!space)
            continue;
        *space = 0;
        char* correction = space + 1;
        correction[strcspn(correction, "\r\n")] = 0;
        misspellings.push_back(line);
        corrections.push_back(correction);
    }
    fclose(f);

    // The programs that check words have their windows up: connect to the
    // display before the timing starts.
    HCURSOR arrow = LoadCursor(0, IDC_ARROW);
    SetCursor(arrow);
    LARGE_INTEGER start, stop;
    const int cursorPairs = 10000;
    QueryPerformanceCounter(&start);
    for (int i = 0; i < cursorPairs; i++)
        SetCursor(ShowWaitCursor());
    QueryPerformanceCounter(&stop);
    double cursorPair = Seconds(start, stop) / cursorPairs;

    SuggestionList* list = OpenSpelling();
    if (!list) {
        fprintf(stderr, "bench_suggestions: SPELL.dic, spell.tab or ram.dic missing or broken\n");
        return 1;
    }
    std::vector<size_t> kept;
    for (size_t i = 0; i < misspellings.size(); i++)
        if (!CheckWord(misspellings[i].c_str()) && CheckWord(corrections[i].c_str()))
            kept.push_back(i);

    // A fresh engine, so that the first round reads its parts from disk.
    CloseSpelling();
    list = OpenSpelling();
    LARGE_INTEGER opened, firstRound;
    long suggestions = 0;
    std::vector<std::string> lines(kept.size());
    QueryPerformanceCounter(&opened);
    for (size_t k = 0; k < kept.size(); k++) {
        i16 count;
        SuggestWords(misspellings[kept[k]].c_str(), &count, list);
        suggestions += count;
        std::string& out = lines[k];
        out = "pair " + misspellings[kept[k]] + " " + corrections[kept[k]] + " " +
              std::to_string(count);
        for (int j = 0; j < count; j++)
            out += std::string(" ") + list->words[j];
    }
    QueryPerformanceCounter(&firstRound);
    for (int r = 1; r < rounds; r++) {
        for (size_t k = 0; k < kept.size(); k++) {
            i16 count;
            SuggestWords(misspellings[kept[k]].c_str(), &count, list);
        }
    }
    QueryPerformanceCounter(&stop);
    CloseSpelling();

    for (const std::string& out : lines)
        printf("%s\n", out.c_str());
    long calls = (long)kept.size();
    printf("pairs %ld\nkept %ld\nrounds %d\nsuggestions %ld\n", (long)misspellings.size(), calls,
           rounds, suggestions);
    printf("first_round_calls_per_second %.0f\n", Rate(calls, Seconds(opened, firstRound)));
    printf("later_rounds_calls_per_second %.0f\n",
           rounds > 1 ? Rate(calls * (rounds - 1), Seconds(firstRound, stop)) : 0.0);
    printf("calls_per_second %.0f\n", Rate(calls * rounds, Seconds(opened, stop)));
    printf("cursor_pair_microseconds %.2f\n", cursorPair * 1e6);
    return 0;
}
