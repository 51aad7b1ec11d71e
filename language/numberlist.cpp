// SPDX-License-Identifier: MIT
#include "numberlist.h"

#include <QStringList>

QString NumberList(const std::vector<int>& numbers)
{
    QStringList parts;
    for (std::size_t first = 0; first < numbers.size();) {
        std::size_t last = first;
        while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1)
            ++last;
        if (last - first >= 2) {
            parts << QString("%1–%2").arg(numbers[first]).arg(numbers[last]);
        } else {
            for (std::size_t i = first; i <= last; ++i)
                parts << QString::number(numbers[i]);
        }
        first = last + 1;
    }
    return parts.join(", ");
}
