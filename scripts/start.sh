#!/usr/bin/env bash
# Installs what building and running the editor needs and is missing (the
# compiler, CMake, Qt 6 and the windows' font) and GoogleTest, builds the
# editor and its tests in build/, the folder scripts/test.sh builds in, and
# starts the editor; one test then runs with
# `ctest --test-dir build -R NumberText --output-on-failure`. The other test
# tools (an X server of the tests' own, the analysers, Wine...) come with
# scripts/test.sh. First of all it looks for the desktop the editor will show
# on, X11 or Wayland: without one it says so and stops, before it installs or
# builds anything. To build without a desktop, see "Build only" in
# docs/linux.md.
set -euo pipefail
cd "$(dirname "$0")/.."

# Whether a display server answers at a socket within two seconds:
#   answers unix PATH | abstract NAME | tcp HOST PORT  [x11]
# With x11 the server must also reply to an X connection request (any reply:
# one that turns away a client without credentials still shows the server
# is there). Perl does the talking because it is on every Debian system
# (perl-base is essential); xdpyinfo and its kin are not.
answers() {
  perl -MSocket -e '
    my ($kind, $where, $port_or_x11, $x11) = @ARGV;
    $x11 = $port_or_x11 if $kind ne "tcp";
    $SIG{ALRM} = sub { exit 1 };
    alarm 2;
    my $socket;
    if ($kind eq "tcp") {
      require IO::Socket::IP;
      $socket = IO::Socket::IP->new(PeerHost => $where, PeerPort => $port_or_x11, Timeout => 2) or exit 1;
    } else {
      socket($socket, AF_UNIX, SOCK_STREAM, 0) or exit 1;
      connect($socket, pack_sockaddr_un($kind eq "abstract" ? "\0$where" : $where)) or exit 1;
    }
    exit 0 unless defined $x11 && $x11 eq "x11";
    # The connection request: byte order, protocol 11.0, no credentials.
    syswrite($socket, pack("A1 x v v v v x2", "l", 11, 0, 0, 0)) == 12 or exit 1;
    exit(sysread($socket, my $reply, 1) == 1 ? 0 : 1);
  ' "$@" 2>/dev/null
}

# Whether the X server named by $DISPLAY ([HOST]:NUMBER[.SCREEN]) answers:
# on this machine through its socket (as a file, else Linux's abstract one,
# as Xlib tries them), elsewhere through TCP port 6000 + NUMBER.
x_answers() {
  [[ ${DISPLAY:-} =~ ^(.*):([0-9]+)(\.[0-9]+)?$ ]] || return 1
  local host=${BASH_REMATCH[1]} number=${BASH_REMATCH[2]}
  if [ -z "$host" ] || [ "$host" = unix ]; then
    answers unix "/tmp/.X11-unix/X$number" x11 || answers abstract "/tmp/.X11-unix/X$number" x11
  else
    answers tcp "$host" $((6000 + number)) x11
  fi
}

# The Wayland compositor's socket: $WAYLAND_DISPLAY, in $XDG_RUNTIME_DIR unless
# it is a path of its own.
wayland_socket() {
  case $WAYLAND_DISPLAY in
  /*) echo "$WAYLAND_DISPLAY" ;;
  *) echo "${XDG_RUNTIME_DIR:-}/$WAYLAND_DISPLAY" ;;
  esac
}

extra_packages=()
if [ -n "${DISPLAY:-}" ] && x_answers; then
  :
elif [ -n "${WAYLAND_DISPLAY:-}" ] && answers unix "$(wayland_socket)"; then
  # Wayland without X: Qt's own Wayland platform, which Qt takes only when
  # asked.
  extra_packages=(qt6-wayland)
  export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-wayland}
else
  found=()
  [ -n "${DISPLAY:-}" ] && found+=("the X display $DISPLAY does not answer")
  [ -n "${WAYLAND_DISPLAY:-}" ] && found+=("no Wayland compositor answers at $(wayland_socket)")
  [ ${#found[@]} -gt 0 ] || found=("neither DISPLAY nor WAYLAND_DISPLAY is set")
  reasons=
  for reason in "${found[@]}"; do reasons+="${reasons:+; }$reason"; done
  echo "start.sh needs a graphical desktop (X11 or Wayland) to show the editor on, and found none ($reasons); to build the editor without starting it, see \"Build only\" in docs/linux.md." >&2
  exit 1
fi

scripts/setup.sh libgtest-dev libgmock-dev "${extra_packages[@]}"
# The tests on, as scripts/test.sh has them: the same build serves both, and
# a run of one after the other keeps what the other built.
cmake -S . -B build -DVLM_BUILD_TESTS=ON >/dev/null
cmake --build build --parallel "$(nproc)"
exec build/ui/velmora-save-editor
