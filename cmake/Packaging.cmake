# The Debian package: cpack -G DEB in the build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_VENDOR "Futam developers")
set(CPACK_PACKAGE_CONTACT "Futam developers <futam@futam.hu>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://futam.hu/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "betting game with an octopus, a snail and a jaguar")
set(CPACK_PACKAGE_DESCRIPTION "\
Three cartoon animals race along three black lanes in front of an old
photograph of a crowded grandstand, and you bet forints on one of them.
The forints are play money, and every game starts with 1000.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
