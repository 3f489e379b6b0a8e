#!/bin/sh
# generated compile script
cd "$(dirname "$0")" || exit 1
javac -encoding UTF-8 Form1.java
javac -encoding UTF-8 TestSettings.java
