#pragma once
// The sheets on paper and as LaTeX: "Drucken ..." prints the columns as a ruled table (the
// column heads on every page), "Export nach LaTeX" puts the sheet's align* on the clipboard.
#include <QStringList>
#include <string>
#include <vector>

class QWidget;

// Rows of the table: the heads, then one row per line of the longest column.
std::vector<QStringList> BlattTabelle(const QStringList& koepfe, const std::vector<std::vector<std::string>>& spalten);
bool BlattDrucken(const QString& ueberschrift, const QStringList& koepfe,
                  const std::vector<std::vector<std::string>>& spalten, QWidget* eltern);
// The LaTeX lines to the clipboard, and the message that says where they are.
void LatexInZwischenablage(const std::vector<std::string>& latex);
