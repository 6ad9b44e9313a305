/*
 * Calculates on decimal digit strings, one digit at a time, so operand length is not bound by an
 * integer type. Results pass through OhneFuehrendeNullen to keep one spelling per value, and the
 * fixed-point quotient builds on the short division and the increment.
 */
#include "ziffernrechnung.h"

#include <vector>

std::string OhneFuehrendeNullen(const std::string& s) {
  size_t p = s.find_first_not_of('0');
  return p == std::string::npos ? "0" : s.substr(p);
}

std::string ZiffernProdukt(const std::string& a, const std::string& b) {
  // Columns first collect raw sums and the carries follow in a second pass: 12 * 34 gives 0, 3,
  // 10, 8, then 0408.
  std::vector<int> r(a.size() + b.size(), 0);
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t j = 0; j < b.size(); ++j) r[i + j + 1] += (a[i] - '0') * (b[j] - '0');
  for (size_t k = r.size(); k-- > 1;) {
    r[k - 1] += r[k] / 10;
    r[k] %= 10;
  }
  std::string s;
  for (int d : r) s += char('0' + d);
  return OhneFuehrendeNullen(s);
}

std::string ZiffernDurch(const std::string& a, unsigned d, unsigned& rest) {
  std::string q;
  unsigned long long r = 0;
  for (char c : a) {
    // The remainder stays below d, so each step yields exactly one quotient digit.
    r = r * 10 + static_cast<unsigned>(c - '0');
    q += char('0' + r / d);
    r %= d;
  }
  rest = static_cast<unsigned>(r);
  return OhneFuehrendeNullen(q);
}

std::string PlusEins(std::string s) {
  size_t i = s.size();
  while (i > 0 && s[i - 1] == '9') s[--i] = '0';
  // Only an empty or all-nines text gets here: 999 has become 000 and needs a new leading digit.
  if (i == 0) return "1" + s;
  ++s[i - 1];
  return s;
}

std::string MitVorzeichen(bool negativ, const std::string& betrag) {
  return negativ && betrag != "0" ? "-" + betrag : betrag;
}

std::string FestQuotientZiffern(const std::string& x, const std::string& y, int stellen) {
  const size_t k = static_cast<size_t>(stellen) / 4;
  std::string zaehler = x + std::string(4 * (k + 1), '0');
  size_t nullen = y.size() - y.find_last_not_of('0') - 1;
  nullen -= nullen % 4;  // whole zero limbs only
  unsigned d = static_cast<unsigned>(std::stoul(y.substr(0, y.size() - nullen)));
  // Removing equally many digits from both sides leaves the truncated quotient unchanged. With 4
  // places, 20000 / 30000 becomes 200000000 / 3 = 66666666, which rounds to 6667.
  zaehler = zaehler.size() > nullen ? zaehler.substr(0, zaehler.size() - nullen) : "0";
  unsigned rest;
  std::string q = ZiffernDurch(zaehler, d, rest);
  // Pads to five digits so that one remains after the last four are cut off.
  q.insert(0, q.size() < 5 ? 5 - q.size() : 0, '0');
  bool auf = std::stoi(q.substr(q.size() - 4)) >= 5000;
  q = OhneFuehrendeNullen(q.substr(0, q.size() - 4));
  return auf ? PlusEins(q) : q;
}
