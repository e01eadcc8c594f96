// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#include "PrimeFieldSystem.h"

#include <stdexcept>
#include <utility>

namespace zentile::solver {

namespace {

// The multiplicative inverse of a non-zero element of GF(p), p in {2, 3}:
// every non-zero element of these fields is its own inverse.
uint8_t Inverse(uint8_t value)
{
    return value;
}

} // namespace

PrimeFieldSystem ReduceOverPrimeField(const ModMatrix& a, int prime)
{
    if (prime != 2 && prime != 3)
        throw std::invalid_argument("ReduceOverPrimeField: prime must be 2 or 3");
    const int n = static_cast<int>(a.size());

    // Work on [A | I]: the right half records the row operations T, so that
    // the left half ends as E = T A in reduced row echelon form.
    ModMatrix m(n, std::vector<uint8_t>(2 * n, 0));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            m[i][j] = a[i][j] % prime;
        m[i][n + i] = 1;
    }

    std::vector<int> pivotColumn;
    std::vector<bool> isPivot(n, false);
    int row = 0;
    for (int col = 0; col < n && row < n; ++col) {
        int pivot = row;
        while (pivot < n && m[pivot][col] == 0)
            ++pivot;
        if (pivot == n)
            continue;
        std::swap(m[row], m[pivot]);
        const uint8_t scale = Inverse(m[row][col]);
        for (uint8_t& v : m[row])
            v = static_cast<uint8_t>(v * scale % prime);
        for (int other = 0; other < n; ++other) {
            const uint8_t factor = m[other][col];
            if (other == row || factor == 0)
                continue;
            for (int j = 0; j < 2 * n; ++j)
                m[other][j] = static_cast<uint8_t>((m[other][j] + (prime - factor) * m[row][j]) % prime);
        }
        pivotColumn.push_back(col);
        isPivot[col] = true;
        ++row;
    }

    PrimeFieldSystem system;
    system.prime = prime;
    system.rank = row;

    // Pivot row i of E fixes the pivot variable to (T r)_i once every free
    // variable is zero; the zero rows of E leave (T r)_i = 0 as conditions.
    system.particular.assign(n, std::vector<uint8_t>(n, 0));
    for (int i = 0; i < system.rank; ++i)
        system.particular[pivotColumn[i]].assign(m[i].begin() + n, m[i].end());
    for (int i = system.rank; i < n; ++i)
        system.consistency.emplace_back(m[i].begin() + n, m[i].end());

    // One kernel vector per free column f: x_f = 1, each pivot variable -E[i][f].
    for (int f = 0; f < n; ++f) {
        if (isPivot[f])
            continue;
        std::vector<uint8_t> v(n, 0);
        v[f] = 1;
        for (int i = 0; i < system.rank; ++i)
            v[pivotColumn[i]] = static_cast<uint8_t>((prime - m[i][f]) % prime);
        system.kernel.push_back(std::move(v));
    }
    return system;
}

} // namespace zentile::solver
