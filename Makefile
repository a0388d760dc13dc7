# The two set-up commands: `make run` and `make test`. Both install what is missing first.
JOBS ?= $(shell nproc)

.PHONY: deps build run test format-check pictures-check test-default test-asan test-fuzz fuzz \
        bench bless clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset default >/dev/null
	cmake --build --preset default -j $(JOBS)

run: build
	./build/default/quelbrin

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

test: format-check pictures-check test-default test-fuzz test-asan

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
	@QUELBRIN_BLESS=1 QT_QPA_PLATFORM=offscreen ./build/default/tests/ui_look >$(BLESS_LOG) 2>&1 \
	  || { cat $(BLESS_LOG); exit 1; }
	@grep -o '[^ ]*: new reference .*' $(BLESS_LOG) || echo "Every reference already holds."
	@git status --short -- tests/look
	@git diff --stat -- tests/look
	@git --no-pager diff -- 'tests/look/*.txt'

clean:
	rm -rf build
