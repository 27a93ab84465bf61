<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AlarmTexts</name>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="7"/>
        <source>High water temp. for input</source>
        <translation>水温高输入口</translation>
    </message>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="8"/>
        <source>Low oil pressure for input</source>
        <translation>油压低输入口</translation>
    </message>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="9"/>
        <source>High oil temp. for input</source>
        <translation>油温高输入口</translation>
    </message>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="10"/>
        <source>High canopy temp. for input</source>
        <translation>箱温高输入口</translation>
    </message>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="11"/>
        <source>Low water level for input</source>
        <translation>水位低输入口</translation>
    </message>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="12"/>
        <source>Low oil level for input</source>
        <translation>油位低输入口</translation>
    </message>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="13"/>
        <source>Over speed for input</source>
        <translation>超速输入口</translation>
    </message>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="14"/>
        <source>Auxiliary alarm for input</source>
        <translation>外部输入口</translation>
    </message>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="15"/>
        <source>Over current for input</source>
        <translation>电流过流输入口</translation>
    </message>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="16"/>
        <source>Half oil level for input</source>
        <translation>半油位输入口</translation>
    </message>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="17"/>
        <source>Low Gas Pressure for input</source>
        <translation>燃气压力低输入口</translation>
    </message>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="18"/>
        <source>High Gas Pressure for input</source>
        <translation>燃气压力高输入口</translation>
    </message>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="19"/>
        <source>Gas Leakage for input</source>
        <translation>燃气泄漏输入口</translation>
    </message>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="68"/>
        <source>%1 %2</source>
        <extracomment>%1 is the alarm name, %2 the input number 1-6</extracomment>
        <translation>%1 %2报警</translation>
    </message>
</context>
<context>
    <name>AlarmTexts.shutdown</name>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="46"/>
        <source>Digital input %1</source>
        <translation>输入口%1报警停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="33"/>
        <source>Emergency stop</source>
        <translation>紧急停机报警 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="34"/>
        <source>High engine temperature</source>
        <translation>高温度报警停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="35"/>
        <source>Low oil pressure for 1#</source>
        <translation>低油压1报警停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="36"/>
        <source>Over speed</source>
        <translation>超速报警停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="37"/>
        <source>Under speed</source>
        <translation>欠速报警停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="38"/>
        <source>Loss of speed</source>
        <translation>速度信号丢失报警停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="39"/>
        <source>Genertor high frequency</source>
        <translation>发电过频报警停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="40"/>
        <source>Generator low frequency</source>
        <translation>发电欠频报警停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="41"/>
        <source>Generator high voltage</source>
        <translation>发电过压报警停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="42"/>
        <source>Generator low voltage</source>
        <translation>发电欠压报警停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="43"/>
        <source>Generator over current</source>
        <translation>发电过流报警停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="44"/>
        <source>Fail to start</source>
        <translation>起动失败报警停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="46"/>
        <source>Oil pressure sender open circuit</source>
        <translation>油压传感器开路报警</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="49"/>
        <source>Low oil pressure for 2#</source>
        <translation>低油压2报警停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="76"/>
        <source>Service ShutDown</source>
        <translation>保养时间到停机</translation>
    </message>
</context>
<context>
    <name>AlarmTexts.trip</name>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="48"/>
        <source>Digital input %1</source>
        <translation>输入口%1跳闸报警</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="50"/>
        <source>Over current</source>
        <translation>发电过流跳闸报警</translation>
    </message>
</context>
<context>
    <name>AlarmTexts.warning</name>
    <message>
        <location filename="../src/monitor/alarmtexts.cpp" line="50"/>
        <source>Digital input %1</source>
        <translation>输入口%1警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="53"/>
        <source>ALARM INHIBIT</source>
        <translation>禁止报警停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="54"/>
        <source>High engine temperature</source>
        <translation>高温度警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="55"/>
        <source>Low oil pressure for 1#</source>
        <translation>低油压1警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="56"/>
        <source>Over speed</source>
        <translation>超速警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="57"/>
        <source>Under speed</source>
        <translation>欠速警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="58"/>
        <source>Loss of speed</source>
        <translation>速度信号丢失警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="59"/>
        <source>Generator high frequency</source>
        <translation>发电过频警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="60"/>
        <source>Generator low frequency</source>
        <translation>发电欠频警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="61"/>
        <source>Generator high voltage</source>
        <translation>发电过压警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="62"/>
        <source>Generator low voltage</source>
        <translation>发电欠压警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="63"/>
        <source>Over current warn</source>
        <translation>发电过流警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="64"/>
        <source>Failed to stop</source>
        <translation>停机失败警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="65"/>
        <source>Low fuel level</source>
        <translation>燃油位低警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="66"/>
        <source>Charge fail</source>
        <translation>充电失败警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="67"/>
        <source>Low battery voltage</source>
        <translation>电池欠压警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="68"/>
        <source>High battery voltage</source>
        <translation>电池过压警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="71"/>
        <source>GSM Err</source>
        <translation>GSM通讯失败</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="72"/>
        <source>Pile Under Volt</source>
        <translation>电池组欠压警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="73"/>
        <source>Control gate input</source>
        <translation>门禁输入</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="74"/>
        <source>Service Warn</source>
        <translation>保养时间到</translation>
    </message>
    <message>
        <location filename="../src/monitor/statusdecoder.cpp" line="75"/>
        <source>Ambient Temp High</source>
        <translation>机房温度高警告</translation>
    </message>
</context>
<context>
    <name>Measurements</name>
    <message>
        <location filename="../src/monitor/measurements.cpp" line="113"/>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <location filename="../src/monitor/measurements.cpp" line="113"/>
        <source>Low</source>
        <translation>Low</translation>
    </message>
</context>
<context>
    <name>MimicWidget</name>
    <message>
        <location filename="../src/ui/monitor/monitorwidgets.cpp" line="120"/>
        <source>Mains</source>
        <translation>市电</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorwidgets.cpp" line="121"/>
        <source>Generator</source>
        <translation>发电机</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorwidgets.cpp" line="139"/>
        <source>ATS1</source>
        <translation>主ATS</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorwidgets.cpp" line="146"/>
        <source>Load</source>
        <translation>负载</translation>
    </message>
</context>
<context>
    <name>MonitorModel</name>
    <message>
        <location filename="../src/monitor/monitormodel.cpp" line="63"/>
        <source>NORMAL</source>
        <translation>正常</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitormodel.cpp" line="64"/>
        <source>No Alarms</source>
        <translation>无报警</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitormodel.cpp" line="81"/>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitormodel.cpp" line="82"/>
        <source>SHUTDOWN</source>
        <translation>停机</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitormodel.cpp" line="83"/>
        <source>ELRCTRICAL TRIP</source>
        <translation>跳闸</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitormodel.cpp" line="93"/>
        <source>Digital input %1</source>
        <translation>开关量输入%1</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitormodel.cpp" line="95"/>
        <source>Digital output %1</source>
        <translation>开关量输出%1</translation>
    </message>
    <message>
        <location filename="../src/monitor/monitormodel.cpp" line="99"/>
        <source>  LED%1</source>
        <translation>  LED%1</translation>
    </message>
</context>
<context>
    <name>MonitorPages</name>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="38"/>
        <source>Module state</source>
        <translation>模块状态</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="47"/>
        <source>Supervisor state</source>
        <translation>远程开机状态</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="48"/>
        <source>Engine/generator state</source>
        <translation>发电机状态</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="49"/>
        <source>Mains detection state</source>
        <translation>市电状态</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="51"/>
        <source>Load switching state</source>
        <translation>ATS状态</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="90"/>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="119"/>
        <source>Mains normal</source>
        <translation>市电正常</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="120"/>
        <source>Mains shut</source>
        <translation>市电合闸</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="121"/>
        <source>Gen shut</source>
        <translation>发电合闸</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="122"/>
        <source>Gen normal</source>
        <translation>发电正常</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="127"/>
        <source>MAINS SWITCH</source>
        <translation> 市  电 合分闸</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="127"/>
        <source>GENS SWITCH</source>
        <translation> 发  电 合分闸</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="137"/>
        <source>Module LEDs</source>
        <translation>模块指示灯</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="154"/>
        <source>Module mode</source>
        <translation>模块模式</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="159"/>
        <source>Test</source>
        <translation>试机</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="159"/>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="160"/>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="160"/>
        <source>Stop</source>
        <translation>停机</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="181"/>
        <source>Module Alarms (if present)</source>
        <translation>模块报警（如有）</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="190"/>
        <source>WARNING</source>
        <translation>警告</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="192"/>
        <source>SHUTDOWN</source>
        <translation>停机</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="193"/>
        <source>ELRCTRICAL TRIP</source>
        <translation>跳闸</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="236"/>
        <source>Digital Inputs</source>
        <translation>开关量输入</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="249"/>
        <source>Emergency stop</source>
        <translation>紧急停机</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="261"/>
        <source>Digital Outputs</source>
        <translation>开关量输出</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="271"/>
        <source>Start relay active</source>
        <translation>起动继电器输出</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="273"/>
        <source>Fuel relay active</source>
        <translation>燃油继电器输出</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="293"/>
        <source>Module version</source>
        <translation>模块版本</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="299"/>
        <source>Date and Time</source>
        <translation>日期和时间</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="301"/>
        <source>Module current date</source>
        <translation>模块当前日期</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="303"/>
        <source>Module current time</source>
        <translation>模块当前时间</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="309"/>
        <source>Engine Instruments</source>
        <translation>发动机仪表</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="311"/>
        <source>Oil pressure</source>
        <translation>油压</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="312"/>
        <source>Oil pressure 2</source>
        <translation>油压2</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="313"/>
        <source>Coolant temperature</source>
        <translation>水温</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="315"/>
        <source>Ambient temperature</source>
        <translation>机房温度</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="317"/>
        <source>Fuel level</source>
        <translation>燃油位</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="318"/>
        <source>Engine speed</source>
        <translation>转速</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="322"/>
        <source>Other</source>
        <translation>其它</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="324"/>
        <source>Battery volts</source>
        <translation>电池电压</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="326"/>
        <source>Charge alternator</source>
        <translation>充电电压</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="328"/>
        <source>Pile Volt</source>
        <translation>电池组电压</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="330"/>
        <source>Hours run</source>
        <translation>运行时间</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="332"/>
        <source>Number of starts</source>
        <translation>起动次数</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="334"/>
        <source>Generator energy</source>
        <translation>发电电能</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="348"/>
        <source>Generator Freq/Volts /Amps</source>
        <translation>发电频率/电压/电流</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="351"/>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="361"/>
        <source>Volts L-N</source>
        <translation>相电压</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="352"/>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="362"/>
        <source>Volts L-L</source>
        <translation>线电压</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="353"/>
        <source>Amps</source>
        <translation>电流</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="354"/>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="363"/>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="358"/>
        <source>Mains Freq/Volts</source>
        <translation>市电频率/电压</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="368"/>
        <source>Generator Power</source>
        <translation>发电功率</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="371"/>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="372"/>
        <source>kVA</source>
        <translation>kVA</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="373"/>
        <source>Power factor</source>
        <translation>功率因数</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="376"/>
        <source>Generator Var</source>
        <translation>发电无功功率</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="383"/>
        <source>kVar</source>
        <translation>kVar</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/monitorpages.cpp" line="396"/>
        <source>Reading the event log comes in a later version.</source>
        <translation>事件日志的读取将在以后的版本中提供。</translation>
    </message>
</context>
<context>
    <name>RemoteInstrumentationPage</name>
    <message>
        <location filename="../src/ui/monitor/remoteinstrumentationpage.cpp" line="27"/>
        <source>Mimic display</source>
        <translation>模拟显示屏</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/remoteinstrumentationpage.cpp" line="28"/>
        <source>Alarms</source>
        <translation>报警量</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/remoteinstrumentationpage.cpp" line="29"/>
        <source>status display</source>
        <translation>状态显示</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/remoteinstrumentationpage.cpp" line="30"/>
        <source>Engine / Other</source>
        <translation>发动机</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/remoteinstrumentationpage.cpp" line="31"/>
        <source>Generator / Mains</source>
        <translation>发电/市电</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/remoteinstrumentationpage.cpp" line="32"/>
        <source>Event log</source>
        <translation>事件日志</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/remoteinstrumentationpage.cpp" line="68"/>
        <source>Module address</source>
        <translation>模块地址</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/remoteinstrumentationpage.cpp" line="72"/>
        <location filename="../src/ui/monitor/remoteinstrumentationpage.cpp" line="78"/>
        <source>Module Addr</source>
        <translation>模块地址</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/remoteinstrumentationpage.cpp" line="93"/>
        <source>PC date</source>
        <translation>电脑日期</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/remoteinstrumentationpage.cpp" line="95"/>
        <source>PC time</source>
        <translation>电脑时间</translation>
    </message>
    <message>
        <location filename="../src/ui/monitor/remoteinstrumentationpage.cpp" line="101"/>
        <source>Module type</source>
        <translation>模块类型</translation>
    </message>
    <message>
        <source>Trends...</source>
        <translation>趋势...</translation>
    </message>
</context>
<context>
    <name>StateTexts</name>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="21"/>
        <source>Generator at rest </source>
        <translation>发电机组待机</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="22"/>
        <source>Preheat time </source>
        <translation>开机预热延时 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="23"/>
        <source>Fuel on </source>
        <translation>燃油输出延时 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="24"/>
        <source>Cranking </source>
        <translation>正在起动 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="25"/>
        <source>Crank rest </source>
        <translation>起动间隔延时 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="26"/>
        <source>Safety on </source>
        <translation>安全运行延时 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="27"/>
        <source>Start idle </source>
        <translation>开机怠速延时 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="28"/>
        <source>Warming up </source>
        <translation>开机暖机延时 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="29"/>
        <source>Wait genset load on </source>
        <translation>发电机组等待带载</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="30"/>
        <source>Genset normal runing </source>
        <translation>发电机组正常运行</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="31"/>
        <source>Cooling time </source>
        <translation>停机散热延时 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="32"/>
        <source>Stop idle </source>
        <translation>停机怠速延时 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="33"/>
        <source>ETS hold </source>
        <translation>得电停机延时 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="34"/>
        <source>Fail to stop </source>
        <translation>等待发电机停稳 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="35"/>
        <source>Wait genset rest </source>
        <translation>等待发电机静止 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="36"/>
        <source>Failed to stop</source>
        <translation>发电机组停机失败</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="40"/>
        <source>Wait auto start</source>
        <translation>远程开机信号无效</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="41"/>
        <source>Start delay </source>
        <translation>开机延时 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="42"/>
        <source>Returns delay </source>
        <translation>停机延时 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="43"/>
        <source>Auto start available</source>
        <translation>远程开机信号有效</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="47"/>
        <source>Mains normal</source>
        <translation>市电正常</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="48"/>
        <source>Mains abnormal</source>
        <translation>市电异常</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="49"/>
        <source>Mains normal </source>
        <translation>市电正常 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="50"/>
        <source>Mains abnormal </source>
        <translation>市电异常 </translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="54"/>
        <source>ATS1 TO MAINS   ATS2 TO MAINS</source>
        <translation>主ATS在市电侧 空调ATS在市电侧</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="55"/>
        <source>ATS1 TO GENS   ATS2 TO MAINS</source>
        <translation>主ATS在发电侧 空调ATS在市电侧</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="56"/>
        <source>ATS1 TO MAINS   ATS2 TO GENS</source>
        <translation>主ATS在市电侧 空调ATS在发电侧</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="57"/>
        <source>ATS1 TO GENS   ATS2 TO GENS</source>
        <translation>主ATS在发电侧 空调ATS在发电侧</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="58"/>
        <source>ATS TO MAINS</source>
        <translation>市电合闸</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="59"/>
        <source>ATS TO GENS</source>
        <translation>发电合闸</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="60"/>
        <source>LOAD OFF</source>
        <translation>负载断开</translation>
    </message>
    <message>
        <location filename="../src/monitor/statetexts.cpp" line="80"/>
        <location filename="../src/monitor/statetexts.cpp" line="87"/>
        <source> s</source>
        <translation> 秒</translation>
    </message>
</context>
</TS>
