#!/bin/sh
# compile-alone.sh COMPILE...: the compile CMake asks for, syntax only
# (cmake/WqCompileAlone.cmake). On success the object it names is left
# empty, so that the build checks the source again only when the source or
# a header it reads changes.
"$@" -fsyntax-only || exit
while [ $# -gt 1 ] && [ "$1" != -o ]; do shift; done
[ $# -lt 2 ] || : >"$2"
