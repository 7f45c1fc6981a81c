find_package(Threads REQUIRED)
find_package(nlohmann_json REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Desktop REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf libpng glesv2 sndfile sqlite3 pugixml)
# Its headers only for the stage, which loads the library when it first reads a picture; the tests link it.
pkg_check_modules(Pictures REQUIRED IMPORTED_TARGET SDL2_image)
# The stage's own handlers of a lost display, and the tests' look at the screen.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
# Its headers only: the stage loads the library when it first downloads.
pkg_check_modules(Curl REQUIRED libcurl)

# FindJNI finds no JDK by itself on Debian, so it is shown the one that javac belongs to.
find_package(Java 17 REQUIRED COMPONENTS Development)
file(REAL_PATH ${Java_JAVAC_EXECUTABLE} javac)
cmake_path(GET javac PARENT_PATH java_bin)
cmake_path(GET java_bin PARENT_PATH JAVA_HOME)
find_package(JNI REQUIRED COMPONENTS JVM)

include(UseJava)
find_jar(GSON_JAR gson)
if(NOT GSON_JAR)
  message(FATAL_ERROR "Gson is missing: install libgoogle-gson-java")
endif()

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
