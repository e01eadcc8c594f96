// SPDX-FileCopyrightText: 2026 The Zentile developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <vector>

namespace zentile::solver {

using ModMatrix = std::vector<std::vector<uint8_t>>;

// What Gauss–Jordan elimination of a square matrix A over GF(p) leaves for
// solving A x = r with any right-hand side r:
//  - r has a solution exactly when consistency · r = 0;
//  - then x = particular · r is one solution;
//  - and every solution is that one plus a combination of the kernel basis.
struct PrimeFieldSystem {
    int prime = 0;
    int rank = 0;
    ModMatrix particular;  // n rows of n entries
    ModMatrix consistency; // n - rank rows of n entries
    ModMatrix kernel;      // n - rank basis vectors of n entries
};

// Reduces the square matrix a (entries 0 .. prime - 1) over GF(prime), for a
// prime of 2 or 3.
PrimeFieldSystem ReduceOverPrimeField(const ModMatrix& a, int prime);

} // namespace zentile::solver
