! Baseline for the benchmarks: the same job through a Fortran runtime's
! formatted I/O. Reads rw.lst and off.lst in the current directory, every
! ring-width file with "(A,T9,I4,10I6)" and every pith estimate with "(i4)",
! computes radius, basal area and increment the same way, and writes the
! Column-layout result files and the three summary files with the same
! format texts. No dialogue and no checks: only the cost of the records.
program fbase
  implicit none
  integer, parameter :: ms = 100, my = 2010, mf = 50
  character(len=30) :: rwn(mf), offn(mf), base
  character(len=8) :: sid(ms), lid
  character(len=35) :: head(ms)
  character(len=30) :: rowfmt
  real :: rw(ms, my), ba(ms, my), bai(ms, my), means(3, mf, my)
  real :: sums(3, my), r
  integer :: cnts(3, my), first(ms), last(ms), pith(ms), v(10)
  integer :: nf, k, n, i, j, y, kk, iyr, cnt, ios, cut, lo, hi, alo, ahi, u
  logical :: inser
  real, parameter :: pi = 3.1415927

  open(14, file='rw.lst', status='old', action='read')
  open(15, file='off.lst', status='old', action='read')
  nf = 0
  do
    read(14, '(a)', iostat=ios) rwn(nf + 1)
    if (ios /= 0) exit
    read(15, '(a)', iostat=ios) offn(nf + 1)
    if (ios /= 0) exit
    nf = nf + 1
    if (nf == mf) exit
  end do
  close(14)
  close(15)
  means = 0.0
  alo = 9999
  ahi = -9999

  do k = 1, nf
    rw = 0.0
    ba = 0.0
    bai = 0.0
    open(14, file=trim(rwn(k)), status='old', action='read')
    n = 0
    inser = .false.
    lo = 9999
    hi = -9999
    do
      read(14, '(A,T9,I4,10I6)', iostat=ios) lid, iyr, v
      if (ios /= 0) exit
      if (.not. inser) then
        n = n + 1
        sid(n) = lid
        first(n) = iyr
        cnt = 0
        kk = 10 - mod(iyr, 10)
        inser = .true.
      else
        kk = 10
      end if
      do j = 1, kk
        if (v(j) == -9999 .or. v(j) == 999) then
          if (v(j) == -9999) rw(n, first(n):first(n) + cnt - 1) = rw(n, first(n):first(n) + cnt - 1) * 0.1
          last(n) = first(n) + cnt - 1
          lo = min(lo, first(n))
          hi = max(hi, last(n))
          inser = .false.
          exit
        end if
        cnt = cnt + 1
        rw(n, first(n) + cnt - 1) = real(v(j)) * 0.01
      end do
    end do
    close(14)

    open(15, file=trim(offn(k)), status='old', action='read')
    do i = 1, n
      read(15, '(i4)') pith(i)
    end do
    close(15)

    sums = 0.0
    cnts = 0
    do i = 1, n
      r = 0.0
      do y = first(i), min(last(i), first(i) + pith(i) - 1)
        r = r + rw(i, y)
      end do
      r = r + sum(rw(i, first(i):last(i)))
      r = r / 10.0
      ba(i, last(i)) = r * r * pi
      do y = last(i) - 1, first(i), -1
        r = r - rw(i, y + 1) / 10.0
        ba(i, y) = r * r * pi
        bai(i, y + 1) = ba(i, y + 1) - ba(i, y)
      end do
      do y = first(i), last(i)
        ba(i, y) = ba(i, y) / 100.0
        sums(1, y) = sums(1, y) + ba(i, y)
        sums(2, y) = sums(2, y) + bai(i, y)
        sums(3, y) = sums(3, y) + rw(i, y)
        cnts(:, y) = cnts(:, y) + 1
      end do
    end do
    do y = lo, hi
      do j = 1, 3
        if (cnts(j, y) > 0) means(j, k, y) = sums(j, y) / real(cnts(j, y))
      end do
    end do
    alo = min(alo, lo)
    ahi = max(ahi, hi)

    cut = scan(rwn(k), '. ')
    if (cut == 0) cut = 31
    base = rwn(k)(1:cut - 1)
    open(16, file=trim(base)//'_BAI', status='unknown')
    write(16, '(1x,a)') rwn(k)
    do i = 1, n
      head(i) = '________rrw ________ba ________bai '
      head(i)(1:8) = sid(i)
      head(i)(13:20) = sid(i)
      head(i)(24:31) = sid(i)
    end do
    write(16, "(1x,'Yr. ',1000(a))") (head(i), i = 1, n)
    write(rowfmt, '(a,i4,a)') '(1x,i4,', 3 * n, 'f11.6)'
    do y = lo, hi
      write(16, rowfmt) y, (rw(i, y), ba(i, y), bai(i, y), i = 1, n)
    end do
    close(16)
  end do

  open(16, file='BAm2.out', status='unknown')
  open(17, file='BAIcm2.out', status='unknown')
  open(18, file='RRWmm.out', status='unknown')
  do u = 16, 18
    write(u, "(1x,'Year',100(1x,a12))") (rwn(k), k = 1, nf)
  end do
  do y = alo, ahi
    do u = 16, 18
      write(u, '(1x,i5,100f12.6)') y, (means(u - 15, k, y), k = 1, nf)
    end do
  end do
  close(16)
  close(17)
  close(18)
end program fbase
