# shellcheck shell=bash
# Sourced by end-to-end tests after x_session.sh: a session bus of the test's own with the
# desktop's accessibility bus on it, reporting accessibility on as a desktop with a screen reader
# does. Both run in process groups of their own, ended when the test exits.

start_accessibility_bus() {
    unset AT_SPI_BUS_ADDRESS
    local address_file="$E2E_WORK/session-bus"
    setsid dbus-daemon --session --nofork --print-address=3 3>"$address_file" >"$E2E_WORK/session-bus.log" 2>&1 &
    ACCESSIBILITY_GROUPS=($!)
    # Ended before what the session's own clean-up ends.
    local previous
    previous=$(trap -p EXIT | sed -E "s/^trap -- '(.*)' EXIT$/\1/")
    # shellcheck disable=SC2064 # the earlier clean-up is taken as it is now
    trap "stop_accessibility_bus; $previous" EXIT
    WAIT_TENTHS=100 wait_until test -s "$address_file" || fail "no session bus: $(cat "$E2E_WORK/session-bus.log")"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$address_file")
    export DBUS_SESSION_BUS_ADDRESS
    setsid /usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_WORK/at-spi.log" 2>&1 &
    ACCESSIBILITY_GROUPS+=($!)
    wait_until accessibility_bus_answers || fail "no accessibility bus: $(cat "$E2E_WORK/at-spi.log")"
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null
    # The toolkit reads the setting when it starts; this makes it certain.
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

accessibility_bus_answers() {
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress \
        >/dev/null 2>&1
}

stop_accessibility_bus() {
    local group
    for group in "${ACCESSIBILITY_GROUPS[@]}"; do kill -- "-$group" 2>/dev/null || true; done
}
