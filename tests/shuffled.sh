#!/usr/bin/env bash
# tests/shuffled.sh TEST_BINARY: every case in one process, in an order
# shuffled by VELKARO_SHUFFLE_SEED (1-99999; unset or 0: a seed from the
# clock). The seed is printed so that a failure can be repeated with
#   TEST_BINARY --gtest_shuffle --gtest_random_seed=SEED
set -euo pipefail
seed=${VELKARO_SHUFFLE_SEED:-0}
echo "$1 --gtest_shuffle --gtest_random_seed=$seed"
exec "$1" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1
