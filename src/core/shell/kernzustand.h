#pragma once
// The one reset of every process-wide value of the core: the state structs of the engine,
// the worksheets, the precision sheet and the primes, the caches and switches kept beside
// them, the module key and the installed Oberflaeche. Tests call it before every case (their
// shared main does), so no case sees what another one left; the decimal separator goes back
// to what the environment says (QUORBEL_DEZIMALZEICHEN, else ',').
void KernZuruecksetzen();
