# Every library the project uses, found in one place; all come from Debian's packages
# (scripts/install-deps.sh). The tests' and the benchmarks' libraries only where those are built.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 CONFIG REQUIRED)
find_package(pugixml CONFIG REQUIRED)
find_package(glm CONFIG REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
# The GL and GLES loader; it works under X11, EGL and SDL's offscreen driver alike.
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
# stb is header-only (libstb-dev): <stb/stb_image_write.h> and friends.
find_path(STB_INCLUDE_DIR stb/stb_image_write.h REQUIRED)
# FFmpeg's libraries decode the in-house ad videos (and the tests encode theirs).
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libswresample libavutil)
# cpp-httplib is header-only: the tests' servers and the campaign server double.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
# Module mode on purpose: Debian's BulletConfig.cmake carries relative paths. This is the float build.
find_package(Bullet REQUIRED)
add_library(Bullet::Bullet INTERFACE IMPORTED)
target_include_directories(Bullet::Bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(Bullet::Bullet INTERFACE ${BULLET_LIBRARIES})
if(BUILD_TESTING)
  find_package(GTest REQUIRED)
endif()
if(BRIMLO_BENCH)
  find_package(benchmark REQUIRED)
endif()
