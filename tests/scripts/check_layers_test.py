#!/usr/bin/env python3
"""Runs the layer check on a small tree of four layers and their tests, clean and then with each slip that an
include or a symbol can make, and expects it to name the file, the line and the header or symbol of each.

The argument is the check. The tree is built in a temporary folder, in the three presets that the check
builds of the game."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(sys.argv.pop(1)).resolve()

# GCC takes two files of the same contents for one under #pragma once, so no two headers here are alike.
TREE = {
  "CMakeLists.txt": """\
cmake_minimum_required(VERSION 3.25)
project(Layers LANGUAGES CXX)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
find_package(PkgConfig REQUIRED)
add_subdirectory(src)
file(GLOB tests CONFIGURE_DEPENDS tests/*/*.cpp)
add_library(tests OBJECT ${tests})
target_include_directories(tests PRIVATE tests)
target_link_libraries(tests PRIVATE play)
""",
  "src/CMakeLists.txt": """\
set(device_modules sdl2 glesv2 libpng)
pkg_check_modules(Devices REQUIRED IMPORTED_TARGET ${device_modules})
list(JOIN device_modules "\\n" device_list)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/device_modules.txt CONTENT "${device_list}\\n")
foreach(layer platform framework play desktop)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${layer}/*.cpp)
  add_library(${layer} OBJECT ${sources})
  target_include_directories(${layer} PUBLIC .)
endforeach()
target_link_libraries(platform PRIVATE PkgConfig::Devices)
target_link_libraries(framework PUBLIC platform)
target_link_libraries(play PUBLIC framework)
target_link_libraries(desktop PUBLIC play)
configure_file(desktop/configuration.h.in desktop/configuration.h)
target_include_directories(desktop PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
include(generated.cmake OPTIONAL)
file(STRINGS ${CMAKE_SOURCE_DIR}/precompiled.txt precompiled)
target_precompile_headers(framework PRIVATE <vector> ${precompiled})
""",
  "precompiled.txt": "",
  "scripts/build": """\
#!/bin/sh
set -e
cd "$(dirname "$0")/.."
flags=-DNDEBUG
[ "$1" = test ] && flags=-g1
cmake -S . -B "build/$1" -G Ninja -DCMAKE_CXX_FLAGS="$flags" --log-level=WARNING >/dev/null
cmake --build "build/$1" >/dev/null
""",
  "src/platform/device.h": "#pragma once\n\nstruct Device {};\n",
  "src/platform/device.cpp": '#include "platform/device.h"\n\n#include <SDL.h>\n#include <png.h>\n\n'
                             "unsigned ticks() { return SDL_GetTicks(); }\n",
  "src/framework/scene.h":
    '#pragma once\n\n#include "platform/device.h"\n\nstruct Scene {};\nvoid drawScene();\n',
  "src/framework/scene.cpp": '#include "framework/scene.h"\n',
  "src/framework/draw.cpp": '#include "framework/scene.h"\n\nvoid drawScene() {}\n',
  "src/play/board.h": '#pragma once\n\n#include "framework/scene.h"\n\nstruct Board {};\n',
  "src/play/board.cpp": '#include "play/board.h"\n\nvoid drawBoard() { drawScene(); }\n',
  "src/desktop/configuration.h.in": "#pragma once\n\n#define NAME \"@PROJECT_NAME@\"\n",
  "src/desktop/main.cpp": '#include "desktop/configuration.h"\n#include "play/board.h"\n',
  "tests/support/engine.h": '#pragma once\n\n#include "platform/device.h"\n\nstruct Engine {};\n',
  "tests/support/engine.cpp":
    '#include "support/engine.h"\n\n#include <SDL2/SDL.h>\n\nvoid pump() { SDL_PumpEvents(); }\n',
  "tests/platform/device_test.cpp": '#include "platform/device.h"\n#include "support/engine.h"\n',
  "tests/play/board_test.cpp": '#include "play/board.h"\n#include "support/engine.h"\n',
}

SCENE = '#include "framework/scene.h"\n'
BOARD = '#include "play/board.h"\n'
ABOVE = "framework includes src/play/board.h: play is a layer above framework"
BY_BOARD = " (read by src/play/board.cpp)"
DEVICES = ": only platform and desktop may use the device libraries"

# Each slip: the files that it writes over the clean tree, and what the check must say of it.
SLIPS = {
  "a layer above, reached through ..": (
    {"src/framework/scene.cpp": SCENE + '#include "framework/../play/board.h"\n'},
    [f"src/framework/scene.cpp:2: {ABOVE}"]),
  "a layer above, through a folder that is no layer": (
    {"src/bridge/bridge.h": '#pragma once\n\n#include "play/board.h"\n',
     "src/framework/scene.cpp": SCENE + '#include "bridge/bridge.h"\n'},
    ["src/bridge/bridge.h: it lies in no layer's folder",
     f"src/bridge/bridge.h:3: {ABOVE} (read by src/framework/scene.cpp)",
     "src/framework/scene.cpp:2: framework includes src/bridge/bridge.h: it lies in no layer's folder"]),
  "a layer above, through a header at the top of src": (
    {"src/top.h": '#include "play/board.h"\n', "src/framework/scene.cpp": SCENE + '#include "top.h"\n'},
    ["src/framework/scene.cpp:2: framework includes src/top.h: it lies in no layer's folder",
     "src/top.h: it lies in no layer's folder",
     f"src/top.h:1: {ABOVE} (read by src/framework/scene.cpp)"]),
  "a layer above, in a header that only that layer reads": (
    {"src/framework/up.h": '#pragma once\n\n#include "play/board.h"\n',
     "src/play/board.cpp": BOARD + '#include "framework/up.h"\n'},
    [f"src/framework/up.h:3: {ABOVE}{BY_BOARD}"]),
  "a layer above, in a .tcc and a header with no extension that only that layer reads": (
    {"src/framework/scene.tcc": BOARD, "src/framework/scene_all": '#pragma once\n#include "play/popup.h"\n',
     "src/play/popup.h": "#pragma once\n\nstruct Popup {};\n",
     "src/play/board.cpp": BOARD + '#include "framework/scene.tcc"\n#include "framework/scene_all"\n'},
    [f"src/framework/scene.tcc:1: {ABOVE}{BY_BOARD}",
     "src/framework/scene_all:2: framework includes src/play/popup.h: play is a layer above framework"
     + BY_BOARD]),
  "a layer above, behind a macro that only that layer defines": (
    {"src/framework/hook.h": '#pragma once\n\n#ifdef WITH_BOARD\n#include "play/board.h"\n#endif\n',
     "src/play/board.cpp": '#define WITH_BOARD\n#include "framework/hook.h"\n' + BOARD},
    [f"src/framework/hook.h:4: {ABOVE}{BY_BOARD}"]),
  "a layer above, found only on the path of the layer that includes it": (
    {"src/framework/probe.h": '#pragma once\n\n#if __has_include("desktop/configuration.h")\n'
                              '#include "desktop/configuration.h"\n#endif\n',
     "src/desktop/main.cpp": '#include "framework/probe.h"\n'},
    ["src/framework/probe.h:4: framework includes build/release/src/desktop/configuration.h: desktop is a "
     "layer above framework (read by src/desktop/main.cpp)"]),
  "a layer above, in a header generated on the path of the layer below": (
    {"src/generated.cmake": 'file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/made/framework/made.h CONTENT '
                            '"#pragma once\\n#include \\"play/board.h\\"\\n")\n'
                            "target_include_directories(framework PUBLIC ${CMAKE_CURRENT_BINARY_DIR}/made)\n",
     "src/play/board.cpp": BOARD + '#include "framework/made.h"\n'},
    [f"build/release/src/made/framework/made.h:2: {ABOVE}{BY_BOARD}"]),
  "a layer above, that only the release build reads": (
    {"src/framework/scene.cpp": SCENE + "#ifndef NDEBUG\n#else\n" + BOARD + "#endif\n"},
    [f"src/framework/scene.cpp:4: {ABOVE}"]),
  "a function of a layer above, declared by hand": (
    {"src/framework/scene.cpp": SCENE + "\nvoid showBoard();\nvoid showScene() { showBoard(); }\n",
     "src/play/board.cpp": BOARD + "\nvoid showBoard() {}\n"},
    ["src/framework/scene.cpp:4: framework uses showBoard(), which only play defines: play is a layer above "
     "framework (in build/test/src/CMakeFiles/framework.dir/framework/scene.cpp.o)"]),
  "a function of a device library, declared by hand": (
    {"src/framework/scene.cpp": SCENE + '\nextern "C" unsigned SDL_GetTicks(void);\n'
                                "unsigned now() { return SDL_GetTicks(); }\n"},
    [f"src/framework/scene.cpp:4: framework uses SDL_GetTicks, of libsdl2-2.0-0{DEVICES} (in "
     "build/test/src/CMakeFiles/framework.dir/framework/scene.cpp.o)"]),
  "a function of a device library, declared by hand in the tests of a layer that may not use it": (
    {"tests/play/board_test.cpp": '#include "play/board.h"\n\nextern "C" int SDL_PushEvent(void*);\n'
                                  "void press() { SDL_PushEvent(nullptr); }\n"},
    [f"tests/play/board_test.cpp:4: the tests of play use SDL_PushEvent, of libsdl2-2.0-0{DEVICES} (in "
     "build/test/CMakeFiles/tests.dir/tests/play/board_test.cpp.o)"]),
  "a layer above, in a header that is named .hpp and that nothing includes": (
    {"src/framework/extra.hpp": '#include "play/board.h"\n'},
    [f"src/framework/extra.hpp:1: {ABOVE}"]),
  "a layer above, in an .inl": (
    {"src/framework/scene.inl": '#include "play/board.h"\n',
     "src/framework/scene.cpp": SCENE + '#include "framework/scene.inl"\n'},
    [f"src/framework/scene.inl:1: {ABOVE} (read by src/framework/scene.cpp)"]),
  "a layer above, named through a macro": (
    {"src/framework/scene.cpp": SCENE + '#define BOARD "play/board.h"\n#include BOARD\n'},
    [f"src/framework/scene.cpp:3: {ABOVE}"]),
  "a layer above, on a continued line": (
    {"src/framework/scene.cpp": SCENE + '#include \\\n  "play/board.h"\n'},
    [f"src/framework/scene.cpp:3: {ABOVE}"]),
  "device headers that the system's folder holds": (
    {"src/framework/scene.cpp": SCENE + "#include <png.h>\n#include <SDL2/SDL.h>\n#include <EGL/egl.h>\n"},
    [f"src/framework/scene.cpp:2: framework includes /usr/include/png.h, of libpng-dev{DEVICES}",
     f"src/framework/scene.cpp:3: framework includes /usr/include/SDL2/SDL.h, of libsdl2-dev{DEVICES}",
     f"src/framework/scene.cpp:4: framework includes /usr/include/EGL/egl.h, of libegl-dev{DEVICES}"]),
  "a device header through a header of the platform": (
    {"src/platform/device.h": "#pragma once\n\n#include <png.h>\n\nstruct Device {};\n"},
    [f"src/platform/device.h:3: framework includes /usr/include/png.h, of libpng-dev{DEVICES} (read by "
     "src/framework/draw.cpp)",
     f"src/platform/device.h:3: play includes /usr/include/png.h, of libpng-dev{DEVICES} (read by "
     "src/play/board.cpp)",
     f"src/platform/device.h:3: the tests of play include /usr/include/png.h, of libpng-dev{DEVICES} (read "
     "by tests/play/board_test.cpp)"]),
  "a device header among the precompiled ones": (
    {"precompiled.txt": "<png.h>\n"},
    [f"build/release/src/CMakeFiles/framework.dir/cmake_pch.hxx:6: framework includes /usr/include/png.h, of "
     f"libpng-dev{DEVICES} (read by build/release/src/CMakeFiles/framework.dir/cmake_pch.hxx.cxx)"]),
  "the shared support using a layer above the platform": (
    {"tests/support/engine.cpp": '#include "support/engine.h"\n\n#include "framework/scene.h"\n'},
    ["tests/support/engine.cpp:3: the shared test support includes src/framework/scene.h: framework is a "
     "layer above platform, whose rules the support keeps"]),
  "the platform's tests using a layer above it through the support": (
    {"tests/support/engine.h": '#pragma once\n\n#include "framework/scene.h"\n\nstruct Engine {};\n'},
    ["tests/support/engine.h:3: the shared test support includes src/framework/scene.h: framework is a "
     "layer above platform, whose rules the support keeps (read by tests/platform/device_test.cpp)",
     "tests/support/engine.h:3: the tests of platform include src/framework/scene.h: framework is a layer "
     "above platform, whose rules these tests keep (read by tests/platform/device_test.cpp)"]),
  "tests using the files of another folder of tests": (
    {"tests/play/round.h": "#pragma once\n\nstruct Round {};\n",
     "tests/platform/device_test.cpp": '#include "platform/device.h"\n#include "play/round.h"\n'},
    ["tests/platform/device_test.cpp:2: the tests of platform include tests/play/round.h: tests share only "
     "tests/support"]),
}


class LayerCheck(unittest.TestCase):
  @classmethod
  def setUpClass(cls):
    cls.tree = Path(tempfile.mkdtemp(prefix="layers-"))
    (cls.tree / "scripts").mkdir()
    shutil.copy(CHECK, cls.tree / "scripts" / "check-layers")

  @classmethod
  def tearDownClass(cls):
    shutil.rmtree(cls.tree)

  def check(self, slip):
    """Runs the check on the clean tree with a slip written over it; files are written only where they
    change, so that the build goes on from the last."""
    files = TREE | slip
    for path in sorted(self.tree.rglob("*"), reverse=True):
      name = path.relative_to(self.tree).as_posix()
      if name.split("/")[0] in ("build", "scripts"):
        continue
      if path.is_file() and name not in files:
        path.unlink()
      elif path.is_dir() and not any(path.iterdir()):
        path.rmdir()
    for name, text in files.items():
      path = self.tree / name
      if not path.is_file() or path.read_text() != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
    (self.tree / "scripts" / "build").chmod(0o755)
    check = self.tree / "scripts" / "check-layers"
    done = subprocess.run([check], cwd=self.tree, capture_output=True, text=True)
    return done.returncode, done.stdout.splitlines(), done.stderr

  def test_passes_the_clean_tree(self):
    status, lines, errors = self.check({})
    self.assertEqual((status, lines), (0, []), errors)

  def test_leaves_alone_a_call_into_the_system_that_the_support_stands_in_for(self):
    # As a library preloaded into the game does, before the C library's own, versioned, definition.
    status, lines, errors = self.check({
      "tests/support/guard.cpp": 'extern "C" int unsetenv(const char*) { return 0; }\n',
      "src/platform/device.cpp": TREE["src/platform/device.cpp"] + '#include <cstdlib>\n\n'
                                 'int forget() { return unsetenv("NAME"); }\n',
      "src/generated.cmake": "add_executable(game $<TARGET_OBJECTS:desktop> $<TARGET_OBJECTS:platform>)\n"
                             "target_link_libraries(game PRIVATE PkgConfig::Devices)\n",
      "src/desktop/main.cpp": TREE["src/desktop/main.cpp"] + "\nint main() {}\n"})
    self.assertEqual((status, lines), (0, []), errors)

  def test_names_the_file_line_and_header_of_each_slip(self):
    for slip, (files, expected) in SLIPS.items():
      with self.subTest(slip):
        status, lines, errors = self.check(files)
        self.assertEqual(status, 1, errors)
        self.assertEqual(lines, expected)


if __name__ == "__main__":
  unittest.main()
