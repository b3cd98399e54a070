#!/usr/bin/env bash
# Installs what a bare Debian machine lacks to build, test and cross-check tdqsat.
# Safe to run twice: apt-get runs only when something is missing.
set -euo pipefail

packages=(cmake g++ make clang libbdd-dev libgtest-dev libgmock-dev libbenchmark-dev depqbf)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
