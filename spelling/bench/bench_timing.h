// Timing helpers of the spelling benchmarks.
#pragma once
#include <windows.h>

inline double Seconds(const LARGE_INTEGER& start, const LARGE_INTEGER& stop)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return (double)(stop.QuadPart - start.QuadPart) / frequency.QuadPart;
}

// A span of zero ticks, or a negative one, gives a rate of 0 instead of a division by zero.
inline double Rate(long count, double seconds)
{
    return seconds > 0 ? count / seconds : 0.0;
}
