# The two set-up commands: `make run` and `make test`. Both install what is missing first: `make run`
# what building and running the program needs, `make test` everything the tests need as well.
JOBS ?= $(shell nproc)
# CMake's makefiles run make within make; the directory each one enters is noise here.
MAKEFLAGS += --no-print-directory

.PHONY: deps deps-run build run test format-check pictures-check desktop-check test-alone \
        test-default test-asan test-fuzz fuzz bench bless clean

deps:
	@bash scripts/install-deps.sh test

deps-run:
	@bash scripts/install-deps.sh run

build: deps
	cmake --preset default >/dev/null
	cmake --build --preset default -j $(JOBS)

# The program alone: its own build tree without tests, and only its target built.
run: deps-run
	cmake --preset run >/dev/null
	cmake --build --preset run -j $(JOBS)
	./build/run/quelbrin

# The whole suite under each of the locales a class may use, decimal point and decimal comma.
LOCALES ?= C en_US.UTF-8 es_ES.UTF-8 fr_FR.UTF-8
test-default: build
	@for l in $(LOCALES); do echo "== tests under LANG=$$l"; \
	  LANG=$$l LC_ALL=$$l ctest --preset default || exit 1; done

test-asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

# The fuzz target runs for a bounded time from the committed corpus; `make fuzz` runs longer.
FUZZ_SECONDS ?= 60
test-fuzz: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	rm -rf build/fuzz/corpus && mkdir -p build/fuzz/corpus
	./build/fuzz/fuzz/fuzz_figures -max_total_time=$(FUZZ_SECONDS) -max_len=256 \
	  build/fuzz/corpus fuzz/corpus >build/fuzz/fuzz.log 2>&1 || { tail -n 60 build/fuzz/fuzz.log; exit 1; }
	@tail -n 1 build/fuzz/fuzz.log

fuzz:
	$(MAKE) test-fuzz FUZZ_SECONDS=900

# Every tracked C++ file as .clang-format writes it; a single misformatted line fails.
format-check: deps
	@files=$$(git ls-files '*.cpp' '*.h') && [ -n "$$files" ] && \
	  clang-format --dry-run -Werror $$files && \
	  echo "clang-format: the $$(echo $$files | wc -w) tracked C++ files are formatted"

# The committed pictures are exactly what the generator draws: every file, byte for byte, and
# none missing or extra on either side.
pictures-check: deps
	@tmp=$$(mktemp -d) && trap 'rm -rf "$$tmp"' EXIT && \
	  /usr/bin/python3 tools/genpictures.py "$$tmp" && \
	  { diff -r --brief assets "$$tmp" || \
	    { echo "assets/ differs from what tools/genpictures.py draws"; exit 1; }; } && \
	  echo "assets/: the $$(ls "$$tmp" | wc -l) files match tools/genpictures.py byte for byte"

# The desktop file as freedesktop.org's validator reads it: not even a hint.
desktop-check: deps
	@out=$$(desktop-file-validate packaging/quelbrin.desktop 2>&1) && [ -z "$$out" ] || \
	  { echo "$$out"; exit 1; }
	@echo "packaging/quelbrin.desktop: desktop-file-validate has nothing to say"

# The program as a packager builds it, with BUILD_TESTING=OFF while Qt Test and pkg-config's
# modules are hidden (preset alone): it configures, builds no test and installs whole.
ICON_SIZES = 16 32 48 64 128
INSTALLED = bin/quelbrin share/applications/quelbrin.desktop \
  $(foreach s,$(ICON_SIZES),share/icons/hicolor/$(s)x$(s)/apps/quelbrin.png)
test-alone: deps
	cmake --preset alone --no-warn-unused-cli >/dev/null
	cmake --build --preset alone -j $(JOBS)
	@ctest --test-dir build/alone -N | grep -qx 'Total Tests: 0' || \
	  { echo "build/alone holds tests"; exit 1; }
	@rm -rf build/alone/stage && \
	  DESTDIR=$(CURDIR)/build/alone/stage cmake --install build/alone --prefix /usr >/dev/null
	@for f in $(INSTALLED); do [ -s build/alone/stage/usr/$$f ] || \
	  { echo "cmake --install left out $$f"; exit 1; }; done
	@for s in $(ICON_SIZES); do \
	  file -b build/alone/stage/usr/share/icons/hicolor/$${s}x$${s}/apps/quelbrin.png | \
	    grep -q "PNG image data, $$s x $$s," || { echo "the $${s}x$${s} icon is not $$s px"; exit 1; }; \
	done
	@echo "BUILD_TESTING=OFF: the program alone configured, built and installed"

test: format-check pictures-check desktop-check test-alone test-default test-fuzz test-asan

# The benchmark: start-up, navigation, repaint, memory and formulas beside the least Qt program.
# `make bench CALLGRIND=1` adds the instruction counts of start-up and first visits (valgrind).
bench: deps
	cmake --preset default >/dev/null
	cmake --build --preset default -j $(JOBS) --target quelbrin_bench
	./build/default/bench/quelbrin_bench $(if $(CALLGRIND),--callgrind)

# After an intended change of a screen's look: writes its new reference render and snapshot into
# tests/look and shows what changed. Look at each new picture beside the screen's layout before
# committing it.
BLESS_LOG = build/default/look/bless.log
bless: build
	@mkdir -p build/default/look
	@QUELBRIN_BLESS=1 ./build/default/tests/ui_look >$(BLESS_LOG) 2>&1 \
	  || { cat $(BLESS_LOG); exit 1; }
	@grep -o '[^ ]*: new reference .*' $(BLESS_LOG) || echo "Every reference already holds."
	@git status --short -- tests/look
	@git diff --stat -- tests/look
	@git --no-pager diff -- 'tests/look/*.txt'

clean:
	rm -rf build
