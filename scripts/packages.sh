# Debian packages the project needs, sourced by run.sh and test.sh.
# To build and run the program (python3 for the build's check of the folder table):
RUN_PACKAGES=(build-essential cmake python3 qt6-base-dev libgl-dev fonts-liberation2 fontconfig)
# Additionally to build and run the tests and benchmarks (X server, input events, screenshots and a light
# window manager for the end-to-end tests; clang's libFuzzer for the fuzz targets; valgrind for the
# memcheck run; mpmath for the numerical Fourier integrals of the rule check; GNU MPFR as the reference of
# the correctly rounded sine, cosine, atan2 and logarithm; pdftotext for the text of
# exported PDF pictures; the checks of the Debian package: lintian, appstreamcli, desktop-file-validate,
# man, and file for cpack's dependency list; locales for the sources of the German comma locale a test runs
# under; emscripten, acorn for its JavaScript optimiser and node for the WebAssembly build of the core and
# its tests; Chromium for the browser tests of the web face; the accessibility bus and its Python
# bindings for reading the window as a screen reader does):
TEST_PACKAGES=(libgtest-dev libgmock-dev googletest libbenchmark-dev xvfb xauth xdotool imagemagick x11-utils python3
  clang-14 libclang-rt-14-dev valgrind openbox python3-mpmath poppler-utils lintian appstream desktop-file-utils
  man-db file locales emscripten node-acorn nodejs chromium dbus at-spi2-core python3-pyatspi libmpfr-dev)
# To build the web face and serve it (./run.sh --web); npm (for the browser tests' puppeteer-core) is
# installed by the scripts only where no npm command exists, as some node packages bring their own.
WEB_PACKAGES=(emscripten node-acorn nodejs python3 fonts-liberation2)
