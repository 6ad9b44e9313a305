#pragma once
// Mechanical text helpers; positions are 1-based as everywhere in the engine.
#include <string>
#include <vector>

#include "real.h"

// The text without leading and trailing blanks and control characters.
std::string Getrimmt(const std::string& text);
char ZeichenAn(const std::string& text, long i);
int ZeichenCode(const std::string& text, long i);
char LetztesZeichen(const std::string& text);
std::string AbPosition(const std::string& text, long i);
std::string VonBis(const std::string& text, long i, long j);
void LetztesWeg(std::string& text);
void LetzteWeg(std::string& text, long n);
std::string Leerzeichen(long n);
bool IstLeer(const std::string& text);
std::string Auffuellen(const std::string& text, long breite);
std::string Wort(const std::string& text, int n);
std::string WortZeile(const std::string& text, int n);
void Tauschen(Real& a, Real& b);
// Memo helpers on the memo's whole text (lines separated by CR LF) and a 0-based caret offset.
int MemoZeilennummer(const std::string& memotext, long caret);
std::string MemoZeile(const std::string& memotext, long caret);
void LeereZeilenLoeschen(std::vector<std::string>& zeilen);
// Asks through Oberflaeche; true unless the answer is No.
bool JaNeinFrage(const std::string& text);
