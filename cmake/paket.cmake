# "make paket": a Debian package of what cmake --install puts in place, with the library
# dependencies found by dpkg-shlibdeps, so it installs with apt on Debian 12.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorbel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Quorbel <paket@quorbel.de>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Mathematik-Werkbank für Schule und Studium")
# The first line of the Debian description is the summary; CPack indents the rest.
set(CPACK_PACKAGE_DESCRIPTION
  "Quorbel wertet Terme in Schulschreibweise aus und zeigt Werte als Dezimalzahl und
in exakter Form (Bruch, gemischte Zahl, Wurzelterm, Vielfaches von Pi). Dazu kommen
Taschenrechner, Rechenblätter, Schaubilder, 3D-Zeichnen, Gleichungssysteme,
Geometrie und ein Bildschirmfoto-Werkzeug; quorbel-cli rechnet ohne Fenster.")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# quorbel --export draws its labels in DejaVu Sans without reading the whole font setup.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-dejavu-core)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
include(CPack)
