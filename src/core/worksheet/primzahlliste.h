#pragma once
// The worksheet's growing list of primes.
#include <cstdint>

// Entry i of the list (entry 0 is 2), extending the list as needed. Throws
// std::out_of_range for i < 0 or i > PrimzahlNrGrenze.
std::int64_t PrimzahlNr(std::int64_t i);
inline constexpr std::int64_t PrimzahlNrGrenze = 1000000;
