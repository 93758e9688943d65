#include "modformats.h"

#include "digits.h"

std::string FormatFourDigits(int n)
{
    return PadDigits(n, 4);
}
