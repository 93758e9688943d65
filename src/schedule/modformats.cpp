#include "schedule/modformats.h"

#include "schedule/digits.h"

std::string FormatFourDigits(int n)
{
    return PadDigits(n, 4);
}
