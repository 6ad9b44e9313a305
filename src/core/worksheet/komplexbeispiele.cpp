// The example sheets of the complex worksheet and its hint text.
#include "engine/kodierung.h"
#include "komplexblatt.h"

namespace {

// The Cardano scheme for z^3+p*z+q=0 with discriminant `d`, up to the choice of u and v
// that the user checks before the rest is computed. u and v are chosen so that u*v is
// real; the cube roots come out at the angles the sheet's cbrt gives.
void Cardano(std::vector<std::string>& z, const std::string& d, const std::string& u, const std::string& v) {
  // The radicand comes in as a name because the cubic and quartic sheets already use "d" for a
  // coefficient and call the discriminant "dd"; there the first row reads "uc=-q/2+sqrt(dd)".
  for (const char* zeile : {"uc=-q/2+sqrt(", "vc=-q/2-sqrt("}) z.push_back(zeile + d + ")");
  // Cube roots are ambiguous by 120°, and u+v solves the cubic only if u*v=-p/3, so the sheet
  // shows both sides as test1 and test2. The "stop" row asks the user to compare them. The "1/0"
  // row then reports a division by zero, which keeps the rows below it from being computed until
  // the user deletes it.
  z.insert(z.end(), {
                        "u1=cbrt(uc)",
                        "u2=u1*cis(120°)",
                        "u3=u1*cis(240°)",
                        "v1=cbrt(vc)",
                        "v2=v1*cis(120°)",
                        "v3=v1*cis(240°)",
                        "  Wähle u aus u1, u2, u3 und v aus v1, v2, v3 so, dass u*v=-p/3 ist",
                        "u=" + u,
                        "v=" + v,
                        "test1=u*v",
                        "test2=-p/3",
                        "stop  Ist test1=test2? Sonst u und v anders wählen!",
                        "1/0  Diese Zeile löschen, wenn test1=test2 ist",
                    });
}

// The three roots u+v, u*w+v*w^2 and u*w^2+v*w (w = cis(120°)) as name1 to name3, each
// followed by `verschiebung`.
void CardanoWurzeln(std::vector<std::string>& z, const std::string& name, const std::string& verschiebung) {
  // Name "y" with the shift "-b1/3" gives "y1=u+v-b1/3" as its first row; an empty shift leaves
  // the plain sum.
  for (const char* summe : {"1=u+v", "2=u*cis(120°)+v*cis(240°)", "3=u*cis(240°)+v*cis(120°)"})
    z.push_back(name + summe + verschiebung);
}

// "probe1=..." to "proben=...": the polynomial at x1 to xn, "#" standing for the root.
void Proben(std::vector<std::string>& z, int n, const std::string& polynom) {
  // For k=1, "a*#^2+b*#+c" becomes "probe1=a*x1^2+b*x1+c". The roots must therefore already stand
  // in rows above under the names x1 to xn.
  for (int k = 1; k <= n; ++k) {
    std::string t = "probe" + std::to_string(k) + "=";
    for (char c : polynom) t += c == '#' ? "x" + std::to_string(k) : std::string(1, c);
    z.push_back(t);
  }
}

}  // namespace

// The rows are computed from top to bottom, so an assignment has to stand above the rows that read
// its name. Two leading blanks make a row pure comment, and two blanks behind a calculation start
// a remark.
std::vector<std::string> KomplexBeispieltext(KomplexBeispiel b) {
  std::vector<std::string> z;
  switch (b) {
    case KomplexBeispiel::Beispiel:
      z = {
          "  Grundrechenarten mit a=2+3i und b=-3-2i",
          "a=2+3i",
          "b=-3-2i",
          "c=a+b  Summe",
          "d=a-b  Differenz",
          "e=a*b  Produkt",
          "f=a/b  Quotient",
          "  Dasselbe in Polarform",
          "a=2*cis(30°)",
          "b=3*cis(60°)",
          "c=a+b",
          "d=a-b",
          "e=a*b",
          "f=a/b",
          "  Wurzeln",
          "sqrt(-1)",
          "(-1)^(1/2)",
          "cbrt(1+i)",
          "(1+i)^(1/3)",
      };
      break;
    case KomplexBeispiel::Quadratisch:
      // Here d=4-24=-20, so q is imaginary and the roots are the conjugate pair 0.5+1.118i and
      // 0.5-1.118i (rounded).
      z = {
          "  Qudratische Gleichung ax^2+bx+c=0",
          "a=2",
          "b=-2",
          "c=3",
          "d=b^2-4*a*c  Diskriminante",
          "q=sqrt(d)",
          "x1=(-b+q)/(2*a)",
          "x2=(-b-q)/(2*a)",
      };
      Proben(z, 2, "a*#^2+b*#+c");
      break;
    case KomplexBeispiel::Cardano:
      z = {"  Löse x^3+px+q=0 nach Cardano", "p=-2", "q=4", "d=(q/2)^2+(p/3)^3"};
      // u1 and v3 fit these numbers: uc=-0.0755 and vc=-3.9245 are both negative, so their cube
      // roots come out at 60°. Turning v1 by 240° brings the product to 360°, the positive value
      // -p/3=2/3. Other values of p and q may need another pair.
      Cardano(z, "d", "u1", "v3");
      CardanoWurzeln(z, "x", "");
      Proben(z, 3, "#^3+p*#+q");
      break;
    case KomplexBeispiel::Kubisch:
      z = {
          "  Kubische Gleichung ax^3+bx^2+cx+d=0",
          "a=9",
          "b=-43",
          "c=145",
          "d=-91",
          "  Mit x=z-b/(3*a) wird daraus z^3+p*z+q=0",
          "p=(3*a*c-b^2)/(3*a^2)",
          "q=(2*b^3-9*a*b*c+27*a^2*d)/(27*a^3)",
          "dd=(q/2)^2+(p/3)^3",
      };
      // Here uc is positive (cube root at 0°) and vc negative (60°), while -p/3 is about -2.834.
      // The product must therefore lie at 180°, which v2 gives with its extra 120°.
      Cardano(z, "dd", "u1", "v2");
      CardanoWurzeln(z, "z", "");
      z.insert(z.end(), {"x1=z1-b/(3*a)", "x2=z2-b/(3*a)", "x3=z3-b/(3*a)"});
      Proben(z, 3, "a*#^3+b*#^2+c*#+d");
      break;
    case KomplexBeispiel::Grad4:
      z = {
          "  Gleichung 4. Grades ax^4+bx^3+cx^2+dx+e=0",
          "a=16",
          "b=8",
          "c=4",
          "d=2",
          "e=1",
          "  Normiert: x^4+bn*x^3+cn*x^2+dn*x+en=0",
          "bn=b/a",
          "cn=c/a",
          "dn=d/a",
          "en=e/a",
          "  Kubische Resolvente y^3+b1*y^2+c1*y+d1=0",
          "b1=-cn",
          "c1=bn*dn-4*en",
          "d1=4*cn*en-bn^2*en-dn^2",
          "  Mit y=z-b1/3 wird daraus z^3+p*z+q=0",
          "p=c1-b1^2/3",
          "q=2*b1^3/27-b1*c1/3+d1",
          "dd=(q/2)^2+(p/3)^3",
      };
      // With dd negative, uc and vc are conjugate; their cube roots lie at about 37.8° and 82.2°,
      // together 120°, so v3 adds the missing 240°. The shift turns the roots z into roots y of
      // the resolvent.
      Cardano(z, "dd", "u1", "v3");
      CardanoWurzeln(z, "y", "-b1/3");
      // Comparing coefficients gives s^2=bn^2/4-cn+y and 2*s*t=bn*y/2-dn, and the difference of
      // squares then splits into two quadratics. The row for t divides by s, so s must not be 0;
      // here y=0.5 and s^2=0.3125.
      z.insert(z.end(), {
                            "y=y1",
                            "  Zerlegung in (x^2+bn/2*x+y/2)^2-(s*x+t)^2",
                            "s=sqrt(bn^2/4-cn+y)",
                            "t=(bn*y/2-dn)/(2*s)",
                            "  Zwei quadratische Gleichungen x^2+r1*x+w1=0 und x^2+r2*x+w2=0",
                            "r1=bn/2-s",
                            "w1=y/2-t",
                            "r2=bn/2+s",
                            "w2=y/2+t",
                            "x1=-r1/2+sqrt(r1^2/4-w1)",
                            "x2=-r1/2-sqrt(r1^2/4-w1)",
                            "x3=-r2/2+sqrt(r2^2/4-w2)",
                            "x4=-r2/2-sqrt(r2^2/4-w2)",
                        });
      // The check uses the coefficients as entered, not bn to en, so it covers the normalising
      // step too.
      Proben(z, 4, "a*#^4+b*#^3+c*#^2+d*#+e");
      break;
  }
  // Written as UTF-8 and converted here: clang 14 crashes on many compile-time literals.
  for (auto& zeile : z) zeile = Utf8ZuCp1252(zeile);
  return z;
}

std::string KomplexHinweistext() {
  const char* text = "Mit komplexen Zahlen z=a+bi sind möglich:\n"
         "alle Grundrechenarten\n"
         "sqrt(z)=z^(1/2)\n"
         "cbrt(z)=z^(1/3) und z^q für reelles q\n"
         "abs(z)\n"
         "exp(z)\n"
         "cos(z)\n"
         "sin(z)\n"
         "tan(z)\n"
         "ln(z)\n"
         "que(a+bi) = a - bi";
  return Utf8ZuCp1252(text);
}
