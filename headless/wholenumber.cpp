// SPDX-License-Identifier: MIT
#include "wholenumber.h"

std::optional<int> PlainWholeNumber(const QString& text, bool (*fits)(int))
{
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || !fits(number) || text != QString::number(number))
        return std::nullopt;
    return number;
}
