#pragma once
// Schoolbook arithmetic on decimal digit texts (no sign, no leading zeros but "0"): slow
// and plain, the oracle the tests and the fuzzer hold the bint arithmetic against.
#include <string>

std::string OhneFuehrendeNullen(const std::string& s);
std::string ZiffernProdukt(const std::string& a, const std::string& b);
// Quotient of a by 1 <= d < 10^8, truncated; rest gets the remainder.
std::string ZiffernDurch(const std::string& a, unsigned d, unsigned& rest);
std::string PlusEins(std::string s);
// "-" before a nonzero value.
std::string MitVorzeichen(bool negativ, const std::string& betrag);
// |x| / |y| as the arbitrary-precision sheet divides: x and y the digits of the scaled
// integers (value * 10^stellen), y = d * 10000^t with 1 <= d < 10000. The truncated
// quotient of x * 10000^(stellen/4 + 1) / y loses its last four digits, rounding half up.
std::string FestQuotientZiffern(const std::string& x, const std::string& y, int stellen);
