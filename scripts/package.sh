#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright the Spettro developers
#
# Builds the Debian package the Debian way and checks it with lintian:
#   bash scripts/package.sh
# It installs what packaging needs, builds a copy of the tracked sources in build-deb/ with
# dpkg-buildpackage (which writes its results beside the source folder, here inside build-deb/),
# runs lintian on the result, and leaves the .deb in dist/. DEB_BUILD_OPTIONS=nocheck skips the
# tests, as in any Debian build.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install_missing.sh build-essential debhelper dpkg-dev lintian
as_root=()
if [ "$(id -u)" -ne 0 ]; then as_root=(sudo); fi

version="$(dpkg-parsechangelog -S Version)"
work=build-deb
source="$work/spettro-$version"
rm -rf "$work"
mkdir -p "$source"
# The sources as they stand, tracked or new, but none of the build folders or earlier results.
git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$source"

# The build dependencies that are missing, read from debian/control, minus those of the tests
# when they are left out.
apt_profiles=()
dpkg_profiles=()
case " ${DEB_BUILD_OPTIONS:-} " in
  *" nocheck "*) apt_profiles=(-P nocheck) dpkg_profiles=(-Pnocheck) ;;
esac
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get build-dep -y --no-install-recommends \
  "${apt_profiles[@]}" "./$source"

(cd "$source" && dpkg-buildpackage -us -uc -b "${dpkg_profiles[@]}")

changes="$(ls "$work"/spettro_"$version"_*.changes)"
echo "== lintian"
lintian --display-info --fail-on error,warning "$changes"

mkdir -p dist
rm -f dist/spettro_*.deb
cp "$work"/spettro_"$version"_*.deb dist/
ls -l dist/
