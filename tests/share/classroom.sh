# A classroom on this machine: one SMB server on the loopback address with a
# private configuration, and one SMB client mount per computer (smbnetfs over
# FUSE, each its own process and its own sessions with the server).
# Source this file, then:
#   classroom_up ROOT COUNT   starts the server and COUNT mounts under ROOT;
#                             sets SHARE_DIR (the server's folder) and
#                             CLIENT_DIR[i] (computer i's view of it, 1..COUNT)
#   classroom_down            unmounts and stops everything classroom_up started
#                             and removes ROOT
#   as_computer NAME CMD...   runs CMD with the host name NAME (own UTS namespace)
#   classroom_server_stop, classroom_server_start
#                             the server goes away, and comes back
# classroom_skip_reason prints why this machine cannot hold a classroom (and
# nothing when it can).

classroom_skip_reason() {
    [[ $(id -u) -eq 0 ]] || { echo "needs root (FUSE mounts, unshare -u)"; return; }
    [[ -c /dev/fuse ]] || { echo "no /dev/fuse: FUSE is not available here"; return; }
    local tool
    for tool in smbd smbnetfs fusermount3 unshare ss; do
        command -v "$tool" >/dev/null || { echo "$tool is not installed"; return; }
    done
}

_classroom_free_port() {
    local port
    for _ in $(seq 50); do
        port=$((20000 + RANDOM % 30000))
        ss -Htln "sport = :$port" 2>/dev/null | grep -q . || { echo "$port"; return; }
    done
    return 1
}

source "$(dirname "${BASH_SOURCE[0]}")/xdisplays.sh" # process_running

classroom_up() {
    local root=$1 count=$2
    CLASSROOM_ROOT=$root
    CLASSROOM_MOUNTS=()
    CLASSROOM_CLIENT_PIDS=()
    CLASSROOM_SMBD_PID=
    local server=$root/server
    mkdir -p "$server/state/ncalrpc" "$server/share"
    chmod 755 "$root" "$server"
    chmod 777 "$server/share"
    SHARE_DIR=$server/share
    CLASSROOM_PORT=$(_classroom_free_port) || { echo "no free port" >&2; return 1; }
    cat >"$server/smb.conf" <<CONF
[global]
   server role = standalone server
   workgroup = KLAS
   netbios name = SERVER
   interfaces = 127.0.0.1
   bind interfaces only = yes
   smb ports = $CLASSROOM_PORT
   disable netbios = yes
   server min protocol = SMB2
   map to guest = bad user
   guest account = nobody
   load printers = no
   printcap name = /dev/null
   disable spoolss = yes
   pid directory = $server/state
   lock directory = $server/state
   state directory = $server/state
   cache directory = $server/state
   private dir = $server/state
   ncalrpc dir = $server/state/ncalrpc
   binddns dir = $server/state
   passdb backend = tdbsam:$server/state/passdb.tdb
   log file = $server/state/log.%m
   logging = file
   log level = 1
[klas]
   path = $server/share
   read only = no
   guest ok = yes
   guest only = yes
   create mask = 0666
CONF
    classroom_server_start || return 1
    local waited
    CLIENT_DIR=()
    local i
    for i in $(seq "$count"); do
        local home=$root/client$i mnt=$root/client$i/mnt
        mkdir -p "$home/.smb" "$mnt"
        printf '[global]\n   client min protocol = SMB2\n' >"$home/.smb/smb.conf"
        printf 'smb_query_browsers "false"\nauth "guest" ""\n' >"$home/.smb/smbnetfs.conf"
        chmod 600 "$home/.smb/smbnetfs.conf"
        HOME=$home smbnetfs "$mnt" -f \
            -o "log_file=$home/smbnetfs.log${CLASSROOM_SMBNETFS_OPTS:+,$CLASSROOM_SMBNETFS_OPTS}" \
            >"$home/smbnetfs.out" 2>&1 &
        CLASSROOM_CLIENT_PIDS+=($!)
        CLASSROOM_MOUNTS+=("$mnt")
        # The client takes the server's port as part of the host's name.
        CLIENT_DIR[$i]=$mnt/127.0.0.1:$CLASSROOM_PORT/klas
    done
    # The first access of each mount opens its session with the server.
    for i in $(seq "$count"); do
        for waited in $(seq 50); do
            grep -q " ${CLASSROOM_MOUNTS[$((i - 1))]} " /proc/mounts && break
            sleep 0.1
        done
        for waited in $(seq 50); do
            ls "${CLIENT_DIR[$i]}" >/dev/null 2>&1 && break
            sleep 0.1
        done
        ls "${CLIENT_DIR[$i]}" >/dev/null || { echo "mount $i cannot see the share" >&2; return 1; }
    done
}

# The file server goes away (as when it is switched off or the cable is
# pulled) and comes back on the same address; the client mounts stay.
classroom_server_start() {
    local server=$CLASSROOM_ROOT/server waited
    # In a session of its own: when it ends it signals its whole process group.
    setsid smbd -s "$server/smb.conf" --foreground --no-process-group >>"$server/smbd.out" 2>&1 &
    CLASSROOM_SMBD_PID=$!
    disown "$CLASSROOM_SMBD_PID" # a server killed on purpose is no news
    for waited in $(seq 100); do
        ss -Htln "sport = :$CLASSROOM_PORT" | grep -q . && return 0
        process_running "$CLASSROOM_SMBD_PID" || break
        sleep 0.1
    done
    echo "smbd did not start" >&2
    return 1
}

classroom_server_stop() {
    local pid attempt helpers
    helpers=$(pgrep -P "$CLASSROOM_SMBD_PID" || true)
    for pid in "$CLASSROOM_SMBD_PID" $helpers; do kill -KILL "$pid" 2>/dev/null || true; done
    for pid in "$CLASSROOM_SMBD_PID" $helpers; do
        for attempt in $(seq 50); do
            process_running "$pid" || break
            sleep 0.1
        done
    done
    CLASSROOM_SMBD_PID=
}

classroom_down() {
    local mnt pid attempt
    for mnt in "${CLASSROOM_MOUNTS[@]}"; do
        fusermount3 -u "$mnt" 2>/dev/null || umount -l "$mnt" 2>/dev/null || true
    done
    CLASSROOM_MOUNTS=()
    # Each client and the server have helper processes of their own.
    local started=("${CLASSROOM_CLIENT_PIDS[@]}" ${CLASSROOM_SMBD_PID:+"$CLASSROOM_SMBD_PID"})
    local helpers=()
    for pid in "${started[@]}"; do
        helpers+=($(pgrep -P "$pid" || true))
    done
    for pid in "${started[@]}" "${helpers[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${started[@]}" "${helpers[@]}"; do
        for attempt in $(seq 50); do
            process_running "$pid" || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null || true
    done
    CLASSROOM_CLIENT_PIDS=()
    CLASSROOM_SMBD_PID=
    [[ -n ${CLASSROOM_ROOT:-} ]] || return 0
    for attempt in $(seq 50); do
        rm -rf --one-file-system "$CLASSROOM_ROOT" 2>/dev/null || true
        [[ -e $CLASSROOM_ROOT ]] || break
        sleep 0.1
    done
}

as_computer() {
    local name=$1
    shift
    unshare -u sh -c 'hostname "$0" && exec "$@"' "$name" "$@"
}
