// Plot input window "Eingabe Funktion Längeneinheiten Mitte" (TForm1sb).
#include "plot/eingabefenster.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <exception>

#include "engine/oberflaeche.h"
#include "plot/listenfenster.h"
#include "plot/massstab.h"
#include "plot/parameterfenster.h"
#include "plot/plotbeispiele.h"
#include "plot/schaubild.h"
#include "plot/schaubildausgabe.h"
#include "plot/schaubildbedienung.h"
#include "plot/schaubildfenster.h"
#include "plot/schaubildoptionen.h"
#include "plot/textplatzierung.h"
#include "screenshot/bildschirmfoto.h"
#include "engine/texthilfen.h"
#include "plot/schaubildhilfe.h"
#include "shell/bildschirmplatz.h"
#include "shell/steuerelemente.h"
#include "shell/menueeintrag.h"
#include "shell/fehlerfenster.h"
#include "shell/modulkennung.h"
#include "shell/qtext.h"
#include "shell/schrift.h"

namespace {

// Gathers term, units, centre and curve list from the widgets and has them drawn into the graph
// window. Eingabe takes a snapshot of the fields and EingabeSetzen writes one back; the list
// itself lives in the list window form3_. Menu entries, check boxes and the Enter key mostly lead
// to Schaubild1Click, which brings the term into the list and draws, while InteraktivZeichnen
// redraws without touching list or visibility. The graph window, its bedienung_ and the callbacks
// in diskussion_ are optional and are tested before use on these paths. The state is read at the
// end of construction and written on closing and destruction.
const char* const TextEinfuegenHinweis =
    "Klicken Sie mit der rechten Maustaste an die Position, bei der der Text erscheinen soll.\rScheiben Sie den "
    "gew\xFCnschten Text und schlie\xDF" "en ihn mit der Eingabetaste ab!\rAchtung: In der Liste kann die Gr\xF6\xDF"
    "e des Text abge\xE4ndert oder der Text gel\xF6scht werden!\r(Entsprechende Zeile \xE4ndern bzw. l\xF6schen!)\r\r"
    "\"Text  4,12  -1,11  12 | abc\" (Zwischen den Zahlen 2 Leerstellen!) bedeutet:\rDer Text \"abc\" wird mit der "
    "Gr\xF6\xDF" "e 12 an Position x=4,12 und y=-1,11 geschriben";

const char* const XHinweis =
    "Das Men\xFC wird mit \"KLick auf beliebige Stelle des Schaubildes\" an der alten Stelle eingeblendet.";

// What the graph window does with keys and mouse; the rest of the help comes from core.
const char* const SchaubildTasten =
    "Im Schaubild:\r"
    "Mausrad                vergr\xF6\xDF" "ern/verkleinern um den Punkt unter der Maus\r"
    "  mit Umschalt         nur die x-Achse, mit Strg nur die y-Achse\r"
    "Ziehen (linke Taste)   Schaubild verschieben\r"
    "+ / -                  vergr\xF6\xDF" "ern/verkleinern um die Mitte\r"
    "Pfeiltasten            verschieben um 1 cm\r"
    "Strg+0 oder Pos1       Ansicht vor dem Vergr\xF6\xDF" "ern und Verschieben\r"
    "T                      Kurve verfolgen (Pfeiltasten links/rechts: 1 Pixel)\r"
    "Strg+C                 Bild in die Zwischenablage\r"
    "Strg+P                 Schaubild drucken\r"
    "Strg+S                 Bild exportieren\r"
    "F1                     diese Hilfe\r"
    "Esc                    Eingabefenster zeigen";

// Pixels kept free below the input window so that the list window fits there; used by
// ListeBearbeiten.
constexpr int Listenabstand = 200;

QRect Bildschirm() { return FreierBereich(); }

QLabel* Beschriftung(QWidget* eltern, const QString& text) { return new QLabel(text, eltern); }

// Resets Verkleinerung also when drawing fails.
struct VerkleinerungZurueck {
  // A reference, so that the settings the drawing reads are reset and not a copy.
  SchaubildEinstellungen& s;
  ~VerkleinerungZurueck() { s.Verkleinerung = 1; }
};

}  // namespace

// The order matters: the list window must exist before EingabeSetzen fills it, and the menu
// entries before GraphfensterAnschliessen connects to them. The stored state is applied last, when
// everything it writes to is there.
TForm1sb::TForm1sb(TForm2sb* graphfenster, QWidget* parent) : Modulfenster(parent), form2_(graphfenster) {
  setObjectName(QStringLiteral("Form1sb"));
  setWindowTitle(QStringLiteral("Eingabe Funktion Längeneinheiten Mitte"));
  setWindowFlag(Qt::WindowStaysOnTopHint, true);

  auto* mitte = new QWidget(this);
  ETerm = Eingabefeld(mitte, "ETerm", QString());
  ETerm->setFont(Festbreitenschrift(13));
  ETerm->setMinimumWidth(420);
  ELEx = Eingabefeld(mitte, "ELEx", QStringLiteral("1"), 60);
  ELEy = Eingabefeld(mitte, "ELEy", QStringLiteral("1"), 60);
  Ex0 = Eingabefeld(mitte, "Ex0", QStringLiteral("0"), 60);
  Ey0 = Eingabefeld(mitte, "Ey0", QStringLiteral("0"), 60);
  CBAbleitung = Kaestchen(mitte, QStringLiteral("Auch Ableitung zeichnen"), "CBAbleitung");
  CBAlle = Kaestchen(mitte, QStringLiteral("Zeichne alle Kurven"), "CBAlle");
  Label7 = Beschriftung(mitte, QStringLiteral("Liste:"));
  Label7->setObjectName(QStringLiteral("Label7"));
  // The label works as a button, see eventFilter, and the cursor shows it.
  Label7->setCursor(Qt::PointingHandCursor);
  Label8 = Beschriftung(mitte, QStringLiteral("Liste"));
  Label8->setObjectName(QStringLiteral("Label8"));
  Label8->setFont(Festbreitenschrift(10));
  Label8->setAutoFillBackground(true);

  auto* raster = new QGridLayout(mitte);
  raster->setContentsMargins(4, 2, 4, 2);
  raster->setVerticalSpacing(2);
  raster->addWidget(Beschriftung(mitte, QStringLiteral("f(x) =")), 0, 0);
  raster->addWidget(ETerm, 0, 1, 1, 9);
  raster->addWidget(Beschriftung(mitte, QStringLiteral("LEx")), 1, 0);
  raster->addWidget(ELEx, 1, 1);
  raster->addWidget(Beschriftung(mitte, QStringLiteral("LEy")), 1, 2);
  raster->addWidget(ELEy, 1, 3);
  raster->addWidget(Beschriftung(mitte, QStringLiteral("Mitte M(")), 1, 4);
  raster->addWidget(Ex0, 1, 5);
  raster->addWidget(Beschriftung(mitte, QStringLiteral("|")), 1, 6);
  raster->addWidget(Ey0, 1, 7);
  raster->addWidget(Beschriftung(mitte, QStringLiteral(")")), 1, 8);
  raster->addWidget(CBAbleitung, 2, 0, 1, 4);
  raster->addWidget(CBAlle, 2, 4, 1, 6);
  raster->addWidget(Label7, 3, 0);
  raster->addWidget(Label8, 3, 1, 1, 9);
  raster->setColumnStretch(9, 1);
  setCentralWidget(mitte);

  form3_ = new TForm3sb(this);
  // Lines may have been edited in the list window, so the short display here is rebuilt when it
  // closes.
  connect(form3_, &TForm3sb::Geschlossen, this, &TForm1sb::ListeAnzeigen);

  MenuesAnlegen();
  connect(CBAbleitung, &QCheckBox::toggled, this, [this] { KaestchenGeklickt(CBAbleitung); });
  connect(CBAlle, &QCheckBox::toggled, this, [this] { KaestchenGeklickt(CBAlle); });
  // Enter has a different effect from field to field, so the key presses are caught in
  // eventFilter.
  for (QLineEdit* e : {ETerm, ELEx, ELEy, Ex0, Ey0}) e->installEventFilter(this);
  Label7->installEventFilter(this);
  // A view typed into the fields is the one Ctrl+0 returns to.
  for (QLineEdit* e : {ELEx, ELEy, Ex0, Ey0})
    connect(e, &QLineEdit::textEdited, this, [this] {
      // textEdited is sent for typing but not for setText. Zooming and panning, which set the
      // fields through SichtSetzen, thus do not lose the view to return to.
      if (bedienung_) bedienung_->AnsichtVergessen();
    });
  // Exists exactly when there is a graph window; GraphfensterAnschliessen relies on that and uses
  // it without a further test.
  if (form2_) bedienung_ = new SchaubildBedienung(*this, *form2_);
  GraphfensterAnschliessen();

  SchaubildEingabe e;
  SchaubildZustandLesen(e);
  EingabeSetzen(e);
}

// The state must be written first, because Eingabe reads the lines from form3_. Deleting the child
// here also removes it from Qt's list of children, so it is not deleted a second time.
TForm1sb::~TForm1sb() {
  SchaubildZustandSchreiben(Eingabe());
  delete form3_;
}

// Needs to run before anything connects to the entries or enables them. The discussion entries are
// created without their target, which DiskussionAnschliessen supplies later.
void TForm1sb::MenuesAnlegen() {
  QMenuBar* leiste = menuBar();
  // Wraps the action in Abgesichert in one place, so that entries made with this helper need no
  // error handling of their own.
  auto eintrag = [this](QMenu* menue, const QString& text, const char* name, auto aktion) {
    return Menueeintrag(menue, text, name, this, [aktion] { Abgesichert(aktion); });
  };
  QMenu* datei = leiste->addMenu(QStringLiteral("&Datei"));
  Listebearbeiten1 = eintrag(datei, QStringLiteral("Liste ... "), "Listebearbeiten1", [this] { ListeBearbeiten(); });
  ListeLoeschen1 = eintrag(datei, QStringLiteral("Liste löschen bis auf Eingabe"), "ListeLoeschen1",
                           [this] { Listeloeschen1Click(); });
  Beenden1 = eintrag(datei, QStringLiteral("Beenden"), "Beenden1", [this] { Beenden1Click(); });
  Beenden1->setShortcut(QKeySequence(Qt::Key_Escape));

  QMenu* schaubild = leiste->addMenu(QStringLiteral("&Schaubild"));
  Schaubild1 = eintrag(schaubild, QStringLiteral("Zeichne Schaubild"), "Schaubild1", [this] { Schaubild1Click(); });
  Dick1 = eintrag(schaubild, QStringLiteral("Achsen und Schaubild dick zeichnen"), "Dick1", [this] { Dick1Click(); });
  Dick1->setCheckable(true);
  Dick1->setChecked(true);
  Millimeter1 = eintrag(schaubild, QStringLiteral("Millimeterlinien zeichnen"), "Millimeter1",
                        [this] { Millimeter1Click(); });
  Millimeter1->setCheckable(true);
  schaubild->addSeparator();
  // The part of the text after the tab is shown in the shortcut column but registers no shortcut.
  Verfolgen1 = eintrag(schaubild, QStringLiteral("Kurve verfolgen\tT"), "Verfolgen1", [this] {
    if (bedienung_) bedienung_->VerfolgenSetzen(Verfolgen1->isChecked());
  });
  Verfolgen1->setCheckable(true);
  Parameter1 = eintrag(schaubild, QStringLiteral("Parameter …"), "Parameter1", [this] { ParameterClick(); });
  AnsichtZurueck1 = eintrag(schaubild, QStringLiteral("Ansicht zurücksetzen\tStrg+0"), "AnsichtZurueck1", [this] {
    if (bedienung_) bedienung_->AnsichtZuruecksetzen();
  });

  QMenu* drucken = leiste->addMenu(QStringLiteral("D&rucken"));
  Drucken1 = eintrag(drucken, QStringLiteral("Schaubild drucken"), "Drucken1", [this] { SchaubildDrucken1Click(false); });
  DruckenMitText1 = eintrag(drucken, QStringLiteral("Schaubild drucken mit Text"), "DruckenMitText1",
                            [this] { SchaubildDrucken1Click(true); });
  drucken->addSeparator();
  Verkleinert1 = eintrag(drucken, QStringLiteral("Bildausschnitt auf 50% verkleinert speichern"), "Verkleinert1",
                         [this] { VerkleinertSpeichern(); });
  Bildschirmausschnitt1 = eintrag(drucken, QStringLiteral("Bildschirmausschnitt speichern"), "Bildschirmausschnitt1",
                                  [this] { BildschirmausschnittSpeichern(); });
  BildExportieren1 = eintrag(drucken, QStringLiteral("Bild exportieren …"), "BildExportieren1",
                             [this] { BildExportierenClick(false); });
  BildHalbExportieren1 = eintrag(drucken, QStringLiteral("Bild auf 50% verkleinert exportieren …"),
                                 "BildHalbExportieren1", [this] { BildExportierenClick(true); });
  BildKopieren1 = eintrag(drucken, QStringLiteral("Bild kopieren\tStrg+C"), "BildKopieren1", [this] { BildKopieren(); });
  drucken->addSeparator();
  TextEinfuegen1 = eintrag(drucken, QStringLiteral("Text einfügen"), "TextEinfuegen1", [this] { TextEinfuegen1Click(); });

  QMenu* beispiele = leiste->addMenu(QStringLiteral("&Beispiele"));
  const auto& liste = Plotbeispiele();
  for (size_t i = 0; i < liste.size(); ++i) {
    // Captured by value, since the loop is long over when the entry is chosen. The number counts
    // from 0, the object name from 1: the first entry is named Beispiel1 and calls
    // BeispielClick(0).
    const int nummer = static_cast<int>(i);
    const std::string name = "Beispiel" + std::to_string(i + 1);
    Beispiele.push_back(eintrag(beispiele, ZuQString(liste[i].name), name.c_str(), [this, nummer] { BeispielClick(nummer); }));
  }
  beispiele->addSeparator();
  Schrittweite1 = eintrag(beispiele, QStringLiteral("Schrittweite"), "Schrittweite1", [this] { Schrittweite1Click(); });
  Hinweise1 = eintrag(beispiele, QStringLiteral("Hinweise"), "Hinweise1", [this] { Hinweise1Click(); });
  LetzterFehler1 = eintrag(beispiele, QStringLiteral("Letzter Fehler"), "LetzterFehler1", [this] { LetzterFehler1Click(); });

  QMenu* diskussion = leiste->addMenu(QStringLiteral("Dis&kussion"));
  // The callback is looked up when the entry is chosen, not now, which allows the menu to be built
  // before anything is connected.
  Wertetafel1 = eintrag(diskussion, QStringLiteral("Wertetafel"), "Wertetafel1", [this] {
    if (diskussion_.wertetafel) diskussion_.wertetafel();
  });
  Diskussion1 = eintrag(diskussion, QStringLiteral("Nullstellen, Hoch- und Tiefpunkte ..."), "Diskussion1", [this] {
    if (diskussion_.diskussion) diskussion_.diskussion();
  });
  Integral1 = eintrag(diskussion, QStringLiteral("Integral"), "Integral1", [this] {
    if (diskussion_.integral) diskussion_.integral();
  });
  diskussion->addSeparator();
  const char* const namen[] = {"Beispiel ganzr. Funktion", "Beispiel gebr. rat. Polstellen",
                               "Beispiel trigonometrische Funktion", "Beispiel e-Funktion",
                               "Beispiel ln-Funktion", "Beispiel falsche Eingabe",
                               "Beispiel unstetige Funktion", "Beispiel y=(x-2)^2", "Beispiel Integral"};
  for (int i = 0; i < 9; ++i) {
    const std::string name = "DiskussionBeispiel" + std::to_string(i + 1);
    // The nine entries share one callback and differ in the index passed, 0 to 8.
    DiskussionsBeispiele.push_back(eintrag(diskussion, QString::fromLatin1(namen[i]), name.c_str(), [this, i] {
      if (diskussion_.beispiel) diskussion_.beispiel(i);
    }));
  }
  // Nothing is connected yet; DiskussionAnschliessen enables the entries it has callbacks for.
  for (QAction* a : diskussion->actions()) a->setEnabled(false);

  QMenu* extras = leiste->addMenu(QStringLiteral("E&xtras"));
  Vordergrund1 = extras->addAction(QStringLiteral("Fenster immer im Vordergrund"));
  Vordergrund1->setObjectName(QStringLiteral("Vordergrund1"));
  extras->addSeparator();
  // Must come before the two entries below, whose check marks show the values read here.
  SchaubildOptionenLesen(Einstellungen);
  KurvenFarbig1 = eintrag(extras, QStringLiteral("Kurven farbig"), "KurvenFarbig1", [this] { KurvenFarbig1Click(); });
  KurvenFarbig1->setCheckable(true);
  KurvenFarbig1->setChecked(Einstellungen.KurvenFarbig);
  Legende1 = eintrag(extras, QStringLiteral("Legende"), "Legende1", [this] { Legende1Click(); });
  Legende1->setCheckable(true);
  Legende1->setChecked(Einstellungen.Legende);
}

// Replaces the whole set of callbacks. An entry is enabled exactly when its callback is set, so
// passing an empty set switches the menu off again.
void TForm1sb::DiskussionAnschliessen(Diskussionsanschluss anschluss) {
  diskussion_ = std::move(anschluss);
  // Tests the member and not the parameter, which has been moved from.
  Wertetafel1->setEnabled(static_cast<bool>(diskussion_.wertetafel));
  Diskussion1->setEnabled(static_cast<bool>(diskussion_.diskussion));
  Integral1->setEnabled(static_cast<bool>(diskussion_.integral));
  for (QAction* a : DiskussionsBeispiele) a->setEnabled(static_cast<bool>(diskussion_.beispiel));
}

// Describes to the graph window what its click, Esc, close and right click mean for this module.
// Does nothing without a graph window.
void TForm1sb::GraphfensterAnschliessen() {
  if (!form2_) return;
  TForm2sb::Modul modul;
  modul.klick = [this] { Abgesichert([this] { GraphKlick(); }); };
  modul.esc = [this] {
    show();
    raise();
    activateWindow();
  };
  modul.schliessen = [this] { Abgesichert([this] { GraphSchliessen(); }); };
  modul.rechtsKlick = [this](QPoint p) {
    form2_->TextEingabeZeigen(p, QStringLiteral("f(x) = ") + ETerm->text());
  };
  // Has to happen before modul is moved into the graph window, as additions made after that would
  // not arrive there.
  bedienung_->Anschliessen(modul);
  // Tracing can also be switched from the graph, and the menu entry follows.
  connect(bedienung_, &SchaubildBedienung::VerfolgenGeaendert, this, [this](bool an) { Verfolgen1->setChecked(an); });
  // The same letter is compared in BeimSchliessen to see whether the graph window still belongs to
  // this module.
  form2_->ModulSetzen('s', std::move(modul));
  connect(form2_, &TForm2sb::TextEingegeben, this,
          [this](QPoint lo, const QString& text) { Abgesichert([&] { TextAnhaengen(lo, text); }); });
}

// A copy in CP1252 that later edits in the fields do not affect. The lines come from the list
// window, not from Label8, which holds display text.
SchaubildEingabe TForm1sb::Eingabe() const {
  SchaubildEingabe e;
  e.ETerm = ZuCp1252(ETerm->text());
  e.ELEx = ZuCp1252(ELEx->text());
  e.ELEy = ZuCp1252(ELEy->text());
  e.Ex0 = ZuCp1252(Ex0->text());
  e.Ey0 = ZuCp1252(Ey0->text());
  e.CBAbleitung = CBAbleitung->isChecked();
  e.CBAlle = CBAlle->isChecked();
  e.Liste = form3_->Zeilen();
  return e;
}

// The counterpart of Eingabe. It changes the widgets but does not draw; callers that want a new
// graph call Schaubild1Click afterwards.
void TForm1sb::EingabeSetzen(const SchaubildEingabe& e) {
  auto setzen = [](QLineEdit* feld, const std::string& text) {
    const QString q = ZuQString(text);
    // Unchanged fields are left alone, because setText would move the cursor and drop the undo
    // history.
    if (feld->text() != q) feld->setText(q);
  };
  setzen(ETerm, e.ETerm);
  setzen(ELEx, e.ELEx);
  setzen(ELEy, e.ELEy);
  setzen(Ex0, e.Ex0);
  setzen(Ey0, e.Ey0);
  // Needed explicitly, since setText does not send the textEdited signal that does this for typed
  // values.
  if (bedienung_) bedienung_->AnsichtVergessen();
  form3_->ZeilenSetzen(e.Liste);
  // The program sets the boxes without the redraw a click would start.
  kaestchenStill_ = true;
  // setChecked sends toggled when the value changes; KaestchenGeklickt then returns at once
  // because of kaestchenStill_.
  CBAbleitung->setChecked(e.CBAbleitung);
  CBAlle->setChecked(e.CBAlle);
  kaestchenStill_ = false;
  // The early return in KaestchenGeklickt skips the colouring as well, so it is done here.
  KaestchenFaerben();
  ListeAnzeigen();
}

// Writes the four view fields alone. In contrast to EingabeSetzen it does not forget the view to
// return to, and term, list and boxes stay untouched.
void TForm1sb::SichtSetzen(const SchaubildEingabe& e) {
  for (auto [feld, text] : {std::pair{ELEx, &e.ELEx}, {ELEy, &e.ELEy}, {Ex0, &e.Ex0}, {Ey0, &e.Ey0}}) {
    const QString q = ZuQString(*text);
    if (feld->text() != q) feld->setText(q);
  }
}

// Redraw for changes of the view. It leaves the list and the input window as they are, and returns
// at once while another drawing is running, because drawing can be interrupted by events that lead
// back here.
void TForm1sb::InteraktivZeichnen() {
  if (!form2_ || form2_->Zeichnet()) return;
  QElapsedTimer uhr;
  uhr.start();
  const SchaubildEingabe e = Eingabe();
  Leinwand& lw = form2_->Vorbereiten(farben::Schwarz, true);
  Zeichenziel ziel = ZielBildschirm(form2_->Rahmen().width(), form2_->Rahmen().height(), Einstellungen);
  ziel.abbrechbar = true;
  ziel.hintergrundFuellen = false;
  bool abgebrochen = false;
  // Collected over the drawn lines, so a single aborted curve counts as an abort.
  for (const GezeichneteZeile& g : SchaubildZeichnen(lw, ziel, e, Einstellungen)) abgebrochen |= g.ergebnis.abgebrochen;
  form2_->Fertig();
  FehlerfensterVerbergen();
  // Measures the whole way from reading the fields to the finished graph, not just the curves.
  zeichendauerMs_ = uhr.elapsed();
  // After an abort the input window comes up, so that the user can change what took too long.
  if (abgebrochen) {
    show();
    raise();
  }
}

// Renders a new picture from the current fields at the size of the graph window, or of the free
// screen area when there is none. What is on screen at the moment is not used.
void TForm1sb::BildKopieren() {
  const QSize rahmen = form2_ ? form2_->Rahmen() : Bildschirm().size();
  QGuiApplication::clipboard()->setImage(SchaubildBild(Eingabe(), Einstellungen, rahmen, false, true));
}

void TForm1sb::HilfeZeigen() { oberflaeche().Hinweis(SchaubildHilfeText() + "\r\r" + SchaubildTasten); }

// The window is created at first use and kept as a child, so later calls just refresh it.
void TForm1sb::ParameterClick() {
  if (!parameterfenster_) parameterfenster_ = new TFormParameter(*this, this);
  // Comes before adjustSize, because the contents decide the size and the position depends on the
  // width.
  parameterfenster_->Aktualisieren();
  // Beside the input window, where it covers the least of the graph.
  const QRect frei = FreierBereich(this);
  parameterfenster_->adjustSize();
  const QSize g = parameterfenster_->sizeHint();
  // Right edge 20 pixels in, 40 below the top: a free area ending at x = 1919 and a width of 300
  // give x = 1599.
  parameterfenster_->move(frei.right() - g.width() - 20, frei.top() + 40);
  parameterfenster_->show();
  parameterfenster_->raise();
}

// Replaces one term by another. A negative listenIndex means the input field, otherwise it is the
// position in the list. alt must still match exactly, or the call returns false and changes
// nothing; this also covers an index past the end of a list that has become shorter.
bool TForm1sb::ParameterzeileSetzen(int listenIndex, const std::string& alt, const std::string& neu) {
  std::vector<std::string> zeilen = form3_->Zeilen();
  const std::string eingabe = ZuCp1252(ETerm->text());
  // The line may have been edited since the window read it: then nothing is overwritten.
  if (listenIndex < 0 ? eingabe != alt
                      : listenIndex >= static_cast<int>(zeilen.size()) || zeilen[static_cast<size_t>(listenIndex)] != alt)
    return false;
  // Decided before anything is changed: when the field shows the same term as the list line apart
  // from outer blanks, it has to change with it. Otherwise the next drawing would bring the old
  // term back into play.
  const bool eingabeFolgt = listenIndex < 0 || Getrimmt(eingabe) == Getrimmt(alt);
  if (listenIndex >= 0) {
    zeilen[static_cast<size_t>(listenIndex)] = neu;
    form3_->ZeilenSetzen(zeilen);
  }
  // A changed list line goes into the field trimmed; a change of the field itself is taken as it
  // is.
  if (eingabeFolgt) ETerm->setText(ZuQString(listenIndex < 0 ? neu : Getrimmt(neu)));
  ListeAnzeigen();
  // Planned instead of drawn at once, so this call does not wait for the drawing.
  if (bedienung_) bedienung_->NeuzeichnenPlanen();
  return true;
}

void TForm1sb::Oeffnen() {
  show();
  raise();
  activateWindow();
  ETerm->setFocus();
}

void TForm1sb::ListeAnzeigen() {
  // The leading colons select the free function; without them the method would hide it. It gets
  // the list and the term and returns the display text and the term to show.
  const Listenanzeige a = ::ListeAnzeigen(form3_->Zeilen(), ZuCp1252(ETerm->text()));
  Label8->setVisible(a.sichtbar);
  Label8->setText(ZuQString(a.text));
  // The term can come back altered. Setting it just on a difference leaves the cursor alone while
  // nothing changes.
  if (ZuQString(a.ETerm) != ETerm->text()) ETerm->setText(ZuQString(a.ETerm));
  // The label can appear, vanish or change its height, and the window follows.
  adjustSize();
}

// Has to be called after any change of the boxes. An empty style sheet gives the widget its normal
// look back; the list display shares the colour of the box for drawing all curves.
void TForm1sb::KaestchenFaerben() {
  auto faerben = [](QWidget* w, bool an, const QString& farbe) {
    w->setStyleSheet(an ? QStringLiteral("background-color: %1;").arg(farbe) : QString());
  };
  faerben(CBAbleitung, CBAbleitung->isChecked(), QStringLiteral("red"));
  faerben(CBAlle, CBAlle->isChecked(), QStringLiteral("yellow"));
  faerben(Label8, CBAlle->isChecked(), QStringLiteral("yellow"));
}

// The parameter is unused because both boxes need the same: a redraw, which reads their state
// through Eingabe, and then the colours.
void TForm1sb::KaestchenGeklickt(QCheckBox*) {
  if (kaestchenStill_) return;
  Abgesichert([this] { Schaubild1Click(); });
  KaestchenFaerben();
}

// The common way to a new graph: read the fields, bring the term into the list, write both back,
// draw, and report to bedienung_. The input window is hidden so that it does not cover the graph;
// it comes back when the call is made by the program (vomProgramm) or the drawing was aborted.
void TForm1sb::Schaubild1Click(bool vomProgramm) {
  QElapsedTimer uhr;
  uhr.start();
  SchaubildEingabe e = Eingabe();
  TermInListe(e);
  // TermInListe works on the snapshot, so its changes to term and list have to be carried back to
  // the widgets.
  if (e.ETerm != ZuCp1252(ETerm->text())) ETerm->setText(ZuQString(e.ETerm));
  form3_->ZeilenSetzen(e.Liste);
  // Reads the lines from form3_ and therefore has to follow ZeilenSetzen.
  ListeAnzeigen();
  // Without a graph window the list has still been brought up to date.
  if (!form2_) return;
  Leinwand& lw = form2_->Vorbereiten(farben::Schwarz);
  hide();
  Zeichenziel ziel = ZielBildschirm(form2_->Rahmen().width(), form2_->Rahmen().height(), Einstellungen);
  ziel.abbrechbar = true;
  ziel.hintergrundFuellen = false;  // Vorbereiten has filled it
  bool abgebrochen = false;
  for (const GezeichneteZeile& g : SchaubildZeichnen(lw, ziel, e, Einstellungen)) abgebrochen |= g.ergebnis.abgebrochen;
  form2_->Fertig();
  if (bedienung_) bedienung_->Neugezeichnet();
  // The reports stay under "Letzter Fehler"; the window must not cover the finished graph.
  FehlerfensterVerbergen();
  zeichendauerMs_ = uhr.elapsed();
  // Checked after the drawing, because only then is it known whether a curve was aborted.
  if (vomProgramm || abgebrochen) {
    show();
    raise();
  }
}

// Places the list window directly under the input window and moves the latter up first if there is
// too little room.
void TForm1sb::ListeBearbeiten() {
  const QRect schirm = Bildschirm();
  const QRect rahmen = frameGeometry();
  // With a screen bottom of 1079, a window bottom of 1000 and a height of 150, just 79 pixels are
  // left, so the window goes to y = 1079 - 200 - 150 = 729. qMax keeps a tall window from leaving
  // the screen at the top.
  if (schirm.bottom() - rahmen.bottom() < Listenabstand)
    VerschiebenNach(this, QPoint(rahmen.left(), qMax(schirm.top(), schirm.bottom() - Listenabstand - rahmen.height())));
  // The geometry is read again because the window may just have moved. bottom() is the last row
  // inside the frame, hence the 1.
  VerschiebenNach(form3_, QPoint(frameGeometry().left(), frameGeometry().bottom() + 1));
  SchaubildEingabe e = Eingabe();
  LeereListenzeilenLoeschen(e);
  form3_->ZeilenSetzen(e.Liste);
  form3_->show();
  form3_->raise();
}

// The term field is not cleared. The drawing at the end puts its term back into the empty list,
// which is why that call has to come last.
void TForm1sb::Listeloeschen1Click() {
  form3_->ZeilenSetzen({});
  ELEx->setText(QStringLiteral("1"));
  ELEy->setText(QStringLiteral("1"));
  Ex0->setText(QStringLiteral("0"));
  Ey0->setText(QStringLiteral("0"));
  ListeAnzeigen();
  Schaubild1Click();
}

// Closes the module only: a restart of the whole program (as once intended) threw away every
// other open window and the discussion's results, often after an Esc pressed by accident.
void TForm1sb::Beenden1Click() {
  // Switched off before closing, so that later clicks on the graph no longer bring the discussion
  // window back.
  Einstellungen.DiskussionAktiv = false;
  close();
}

void TForm1sb::Dick1Click() {
  // A checked entry means line width 2, otherwise 1.
  Einstellungen.Dicke = Dick1->isChecked() ? 2 : 1;
  Schaubild1Click();
}

void TForm1sb::Millimeter1Click() {
  Einstellungen.Millimeterlinien = Millimeter1->isChecked();
  Schaubild1Click();
}

void TForm1sb::KurvenFarbig1Click() {
  Einstellungen.KurvenFarbig = KurvenFarbig1->isChecked();
  // Stored before the drawing, so the choice is kept even if the drawing is aborted. Line
  // thickness and millimetre lines are not stored at this point.
  SchaubildOptionenSchreiben(Einstellungen);
  Schaubild1Click();
}

void TForm1sb::Legende1Click() {
  Einstellungen.Legende = Legende1->isChecked();
  SchaubildOptionenSchreiben(Einstellungen);
  Schaubild1Click();
}

void TForm1sb::SchaubildDrucken1Click(bool mitText) { SchaubildDrucken(Eingabe(), Einstellungen, mitText); }

// Draws on a white ground with the picture target instead of the screen target, then starts the
// screenshot tool. The list is not updated here, the fields and lines are taken as they stand.
void TForm1sb::BildschirmausschnittSpeichern() {
  const SchaubildEingabe e = Eingabe();
  if (!form2_) return;
  Leinwand& lw = form2_->Vorbereiten(farben::Weiss);
  Zeichenziel ziel = ZielBild(form2_->Rahmen().width(), form2_->Rahmen().height());
  ziel.abbrechbar = true;
  ziel.hintergrundFuellen = false;
  SchaubildZeichnen(lw, ziel, e, Einstellungen);
  form2_->Fertig();
  // Hidden before the tool starts, so that the input window does not cover the graph in the
  // picture.
  hide();
  if (!BildschirmfotoZeigen()) {
    show();
    // The literal is split between \xFC and "ber" because b is a hexadecimal digit and would
    // otherwise be read as part of the escape.
    oberflaeche().Meldung("Das Werkzeug f\xFCr Bildschirmausschnitte ist nicht verf\xFC" "gbar. Speichern Sie das "
                          "Schaubild \xFC" "ber \"Bild exportieren ...\".");
  }
}

// Draws twice at half size: the first pass updates the list and the screen, the second prepares
// the white picture for the screenshot.
void TForm1sb::VerkleinertSpeichern() {
  Einstellungen.Verkleinerung = 2;
  // Lives until the end of the function, so both drawings still see the value 2 and the next
  // ordinary one sees 1.
  VerkleinerungZurueck zurueck{Einstellungen};
  Schaubild1Click();
  BildschirmausschnittSpeichern();
}

void TForm1sb::BildExportierenClick(bool halb) {
  QString pfad = plotDateidialoge().speichern(this, halb ? QStringLiteral("Bild auf 50% verkleinert exportieren")
                                                         : QStringLiteral("Bild exportieren"),
                                              QStringLiteral("schaubild.png"), BildexportFilter());
  // An empty path means that the dialog was cancelled.
  if (pfad.isEmpty()) return;
  const QSize rahmen = form2_ ? form2_->Rahmen() : Bildschirm().size();
  QString grund;
  // grund is filled by the export and shown when it fails; it is converted because messages take
  // CP1252.
  if (!BildExportieren(pfad, Eingabe(), Einstellungen, rahmen, halb, true, &grund)) oberflaeche().Meldung(ZuCp1252(grund));
}

// Draws first, so the graph is already visible when the message explains where to click in it.
void TForm1sb::TextEinfuegen1Click() {
  Schaubild1Click();
  oberflaeche().Meldung(TextEinfuegenHinweis);
}

// Loads example nummer, counted from 0, into a copy of the input and into the settings, then
// draws. The follow-up steps depend on the finished graph, so their order after Schaubild1Click
// matters. Numbers outside the table are ignored.
void TForm1sb::BeispielClick(int nummer) {
  const auto& liste = Plotbeispiele();
  if (nummer < 0 || nummer >= static_cast<int>(liste.size())) return;
  const Plotbeispiel& b = liste[static_cast<size_t>(nummer)];
  SchaubildEingabe e = Eingabe();
  BeispielAnwenden(b, e, Einstellungen);
  EingabeSetzen(e);
  if (b.obenLinks) VerschiebenNach(this, Bildschirm().topLeft());
  // With true the input window stays visible after the drawing, so the user can read the example's
  // values.
  Schaubild1Click(true);
  if (b.diskussion && diskussion_.beispielMitDiskussion) {
    // Set before the call so that the discussion window takes part in later clicks on the graph.
    Einstellungen.DiskussionAktiv = true;
    diskussion_.beispielMitDiskussion();
  }
  // Opened after the drawing, which has by then put the example's term into the list.
  if (b.listeZeigen) ListeBearbeiten();
  if (!b.meldung.empty()) oberflaeche().Meldung(b.meldung);
}

// Cancelling leaves the value as it was. A new value is not drawn at once but takes effect with
// the next drawing.
void TForm1sb::Schrittweite1Click() {
  std::string wert = std::to_string(Einstellungen.WerteProCm);
  if (!oberflaeche().Eingabe("Eingabe Schrittweite", "Funktionswerte pro cm",
                             "Geben Sie an, wieviel Funktionswerte pro cm berechnet werden sollen.\rJe mehr, um so "
                             "genauer und langsamer.\rEmpfehlung: 50 bis 400.",
                             wert))
    return;
  std::string hinweis;
  // The typed text is checked there. The setting is passed by reference, and hinweis stays empty
  // when there is nothing to tell the user.
  WerteProCmSetzen(wert, Einstellungen.WerteProCm, hinweis);
  if (!hinweis.empty()) oberflaeche().Hinweis(hinweis);
}

void TForm1sb::Hinweise1Click() {
  HilfeZeigen();
  Schaubild1Click();
}

void TForm1sb::LetzterFehler1Click() { LetztenFehlerZeigen(); }

// A click on the graph switches the input window on and off. In discussion mode the discussion
// window follows to the same state, so the graph becomes free with one click.
void TForm1sb::GraphKlick() {
  const bool zeigen = !isVisible();
  setVisible(zeigen);
  if (Einstellungen.DiskussionAktiv && diskussion_.fensterZeigen) diskussion_.fensterZeigen(zeigen);
  if (zeigen) {
    raise();
    // Makes the input window the active one again after the discussion window may have been
    // raised.
    activateWindow();
  }
}

// Closing the graph brings the input back to the upper left corner. In discussion mode the second
// window is first moved down and then shown, so it does not appear at its old place.
void TForm1sb::GraphSchliessen() {
  VerschiebenNach(this, Bildschirm().topLeft());
  if (Einstellungen.DiskussionAktiv && diskussion_.fensterUnten) diskussion_.fensterUnten();
  show();
  raise();
  if (Einstellungen.DiskussionAktiv && diskussion_.fensterZeigen) diskussion_.fensterZeigen(true);
  if (!xMeldungGezeigt_) {
    // Set before the message opens, so that closing the graph again in the meantime does not bring
    // up a second one. The hint appears once in the life of this window.
    xMeldungGezeigt_ = true;
    oberflaeche().Meldung(XHinweis);
  }
}

// Turns the pixel position of the typed text into a list line in graph coordinates. Scale and
// window size must be those of the visible graph, or the text lands elsewhere; storing coordinates
// lets it move along when the view changes.
void TForm1sb::TextAnhaengen(QPoint linksOben, const QString& text) {
  const SchaubildEingabe e = Eingabe();
  const Massstab m = MassstabBerechnen(e.ELEx, e.ELEy, e.Ex0, e.Ey0);
  const QSize rahmen = form2_->Rahmen();
  std::vector<std::string> zeilen = e.Liste;
  zeilen.push_back(TextzeileAusPixel(linksOben.x(), linksOben.y(), rahmen.width(), rahmen.height(), m, ZuCp1252(text)));
  form3_->ZeilenSetzen(zeilen);
  Schaubild1Click();
  // Needed for an aborted drawing, after which Schaubild1Click has shown the window again.
  hide();
}

// Handles the list label and the Enter key in the five fields. Returning true ends the event here;
// events without a special meaning go on to the base class and reach the widget.
bool TForm1sb::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt == Label7 && ereignis->type() == QEvent::MouseButtonRelease) {
    // The label opens and closes the list window in turn.
    if (form3_->isVisible())
      form3_->close();
    else
      Abgesichert([this] { ListeBearbeiten(); });
    return true;
  }
  if (ereignis->type() != QEvent::KeyPress) return QMainWindow::eventFilter(objekt, ereignis);
  auto* taste = static_cast<QKeyEvent*>(ereignis);
  const bool enter = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
  if (objekt == ETerm) {
    if (enter) Abgesichert([this] { Schaubild1Click(); });
    // Runs for any key press in the term field, not just Enter, and before the field itself has
    // handled the key. With Enter the graph is drawn first.
    if (diskussion_.memosLeeren) diskussion_.memosLeeren();
    return enter || QMainWindow::eventFilter(objekt, ereignis);
  }
  if (!enter) return QMainWindow::eventFilter(objekt, ereignis);
  if (objekt == ELEx) {
    // Enter in LEx copies a plain number to LEy, so both axes get the same unit: 2 gives LEy = 2
    // and a redraw. Any other text changes nothing, though the key is still used up.
    if (IstEinfacheZahl(ZuCp1252(ELEx->text()))) {
      ELEy->setText(ELEx->text());
      Abgesichert([this] { Schaubild1Click(); });
    }
  } else if (objekt == ELEy) {
    if (IstEinfacheZahl(ZuCp1252(ELEy->text()))) Abgesichert([this] { Schaubild1Click(); });
  } else if (objekt == Ex0) {
    // The centre needs both coordinates, so Enter goes on to the y field and the drawing waits for
    // Enter there.
    Ey0->setFocus();
  } else if (objekt == Ey0) {
    Abgesichert([this] { Schaubild1Click(); });
  } else {
    return QMainWindow::eventFilter(objekt, ereignis);
  }
  return true;
}

void TForm1sb::showEvent(QShowEvent* ereignis) {
  QMainWindow::showEvent(ereignis);
  // The list may have changed while the window was hidden, so the display is renewed each time it
  // appears.
  ListeAnzeigen();
  ETerm->setFocus();
}

// Saves the input and takes the dependent windows away with this one. They are hidden and not
// destroyed, so reopening finds them as they were.
void TForm1sb::BeimSchliessen() {
  SchaubildZustandSchreiben(Eingabe());
  form3_->hide();
  if (parameterfenster_) parameterfenster_->hide();
  // The graph window is shared between modules; it is hidden only while this module is the one
  // using it.
  if (form2_ && Modulkennung() == 's') form2_->hide();
}
