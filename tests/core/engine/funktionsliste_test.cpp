#include "engine/funktionsliste.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "engine/funktionstabelle.h"
#include "engine/kodierung.h"
#include "support/motor.h"

namespace {

// Every "name(" of the list's calls.
std::set<std::string> GenannteFunktionen() {
  std::set<std::string> namen;
  for (const Funktionsgruppe& g : Funktionsgruppen())
    for (const Funktionseintrag& e : g.eintraege) {
      const std::string t = e.aufrufe;
      for (size_t i = 0; i < t.size();) {
        size_t j = i;
        while (j < t.size() && (std::isalpha(static_cast<unsigned char>(t[j])) || t[j] == '_')) ++j;
        if (j > i && j < t.size() && t[j] == '(') namen.insert(t.substr(i, j - i));
        i = j > i ? j : i + 1;
      }
    }
  return namen;
}

using FunktionslisteTest = MotorTest;

// The help must not promise a function the engine does not know.
TEST_F(FunktionslisteTest, JedeGenannteFunktionIstRechenbar) {
  const std::set<std::string> namen = GenannteFunktionen();
  ASSERT_GE(namen.size(), 30u);
  for (const std::string& name : namen) {
    TermZustandZuruecksetzen();
    Wert(name + "(1/4)");
    EXPECT_EQ(termZustand().LetzterFehler.rfind("Syntaxfehler", 0), std::string::npos)
        << name << ": " << termZustand().LetzterFehler;
  }
}

// ... and must not leave one out (internal spellings such as "s|n" aside).
TEST_F(FunktionslisteTest, JedeFunktionDerTabelleIstGenannt) {
  const std::set<std::string> namen = GenannteFunktionen();
  for (int i = 0; i < FunktionenAnzahl(); ++i) {
    const std::string name = FunktionNr(i).name;
    bool lesbar = true;
    for (char c : name) lesbar = lesbar && (std::isalpha(static_cast<unsigned char>(c)) || c == '_');
    if (lesbar) {
      EXPECT_TRUE(namen.count(name)) << name;
    }
  }
}

// The calculator's narrow dialog continues long explanations under their column; the
// task window keeps each call on one line. Both name the parameter field as asked.
TEST_F(FunktionslisteTest, FormenUnterscheidenSichNurImUmbruchUndParameterfeld) {
  const std::string breit = Cp1252ZuUtf8(FunktionslisteText({"Parameterfeld des Rechners", false}));
  const std::string schmal = Cp1252ZuUtf8(FunktionslisteText({"Parameterfeld", true}));
  EXPECT_NE(breit.find("Statistik (Parameter n, p und a im Parameterfeld des Rechners):\r\n  fak(n)          "
                       "Fakultät n!\r\n"),
            std::string::npos);
  EXPECT_NE(breit.find("\r\n  lam(x)          oberer Zweig w mit w*e^w = x, für -1/e <= x, w >= -1\r\n"),
            std::string::npos);
  EXPECT_NE(schmal.find("\r\n  lam(x)          oberer Zweig w mit w*e^w = x,\r\n                  für -1/e <= x, "
                        "w >= -1\r\n"),
            std::string::npos);
  EXPECT_EQ(breit.rfind("Standardfunktionen:\r\n  abs(x)          Betrag\r\n", 0), 0u);
  EXPECT_NE(breit.substr(breit.size() - 2), "\r\n");
  std::string ohneUmbruch = schmal;
  ohneUmbruch.replace(ohneUmbruch.find(",\r\n                  "), 21, ", ");
  ohneUmbruch.replace(ohneUmbruch.find("Parameterfeld"), 13, "Parameterfeld des Rechners");
  EXPECT_EQ(ohneUmbruch, breit);
}

}  // namespace
