#pragma once

// Random words for the benchmark fixtures: a fixed seed gives the same fixture on every run.
#include <QtCore/QString>

#include <random>

namespace BenchRandomText {

inline QString Word(std::mt19937& random, int minLength, int maxLength, const QString& letters)
{
    std::uniform_int_distribution<int> length(minLength, maxLength);
    std::uniform_int_distribution<int> letter(0, int(letters.size()) - 1);
    QString word;
    const int n = length(random);
    for (int i = 0; i < n; ++i)
        word.append(letters.at(letter(random)));
    return word;
}

} // namespace BenchRandomText
